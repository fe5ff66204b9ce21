/*
 * Loads, measures and frees sound clips, reading an effect's samples only when they are first
 * needed. Load and LoadStreamed go through the audio system's cache. Prepare turns a waiting clip
 * into samples, so length and ChunkFor call it first. Release leaves a clip that plays nothing.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// The mixer's samples are signed 16-bit, interleaved by channel (see AudioSystem).
constexpr int kChannels = AudioSystem::kChannels;

// A copy of `source` played `pitch` times as fast, by linear interpolation between frames.
Mix_Chunk* Resample(const Mix_Chunk& source, float pitch) {
  const auto* in = reinterpret_cast<const std::int16_t*>(source.abuf);
  const std::size_t inFrames = source.alen / (kChannels * sizeof(std::int16_t));
  // 44100 frames at pitch 2 give 22050; the minimum of 1 keeps a very short clip from shrinking to
  // no frames.
  const auto outFrames =
      std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(inFrames) / pitch));
  const std::size_t bytes = outFrames * kChannels * sizeof(std::int16_t);
  auto* out = static_cast<std::int16_t*>(SDL_malloc(bytes));
  for (std::size_t frame = 0; frame < outFrames && inFrames > 0; ++frame) {
    const double at = static_cast<double>(frame) * pitch;
    // At pitch 1.5, output frame 1 falls at 1.5, halfway between input frames 1 and 2. Both
    // indexes stop at the last frame: 4 frames at pitch 0.25 put output frame 15 at 3.75, where
    // frame 3 is blended with itself.
    const std::size_t first = std::min(static_cast<std::size_t>(at), inFrames - 1);
    const std::size_t second = std::min(first + 1, inFrames - 1);
    const double mix = at - static_cast<double>(first);
    for (int c = 0; c < kChannels; ++c) {
      const double a = in[first * kChannels + c];
      const double b = in[second * kChannels + c];
      out[frame * kChannels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * mix));
    }
  }
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
  chunk->abuf = reinterpret_cast<Uint8*>(out);
  chunk->alen = static_cast<Uint32>(bytes);
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  return Engine::Current().System<AudioSystem>().LoadClip(path, AudioSystem::Loading::Decoded);
}

std::shared_ptr<AudioClip> AudioClip::LoadStreamed(const std::string& path) {
  return Engine::Current().System<AudioSystem>().LoadClip(path, AudioSystem::Loading::Streamed);
}

AudioClip::AudioClip(std::string path) : path_(std::move(path)), waiting_(true) {}

AudioClip::AudioClip(std::string path, Mix_Music* music, float length)
    : path_(std::move(path)), music_(music), length_(length) {}

AudioClip::~AudioClip() {
  Release();
}

// Clears the flag before trying, so a file that fails is read and logged once; later calls just
// return false.
bool AudioClip::Prepare() const {
  if (waiting_) {
    waiting_ = false;
    // The file is closed here: SDL_mixer leaves it open when it cannot tell its format.
    SDL_RWops* file = SDL_RWFromFile(path_.c_str(), "rb");
    chunk_ = file != nullptr ? Mix_LoadWAV_RW(file, 0) : nullptr;
    if (file != nullptr) {
      SDL_RWclose(file);
    }
    if (chunk_ == nullptr) {
      Log::Error("Cannot load the sound clip '" + path_ + "': " + Mix_GetError());
      return false;
    }
    constexpr Uint32 kBytesPerFrame = kChannels * sizeof(std::int16_t);
    // 176400 bytes at 4 per frame are 44100 frames, or one second.
    length_ = static_cast<float>(chunk_->alen / kBytesPerFrame) /
              static_cast<float>(AudioSystem::kFrequency);
  }
  return isLoaded();
}

float AudioClip::length() const {
  Prepare();
  return length_;
}

bool AudioClip::isLoaded() const {
  return waiting_ || chunk_ != nullptr || music_ != nullptr;
}

// Copies are kept per exact pitch until Release, and one at 0.25 takes about four times the
// original's memory. The pitch must be positive and not NaN, which AudioSource ensures by
// clamping; the clip still owns the returned chunk.
Mix_Chunk* AudioClip::ChunkFor(float pitch) {
  Prepare();
  if (chunk_ == nullptr || pitch == 1.0f) {
    return chunk_;
  }
  if (auto made = pitched_.find(pitch); made != pitched_.end()) {
    return made->second;
  }
  Mix_Chunk* resampled = Resample(*chunk_, pitch);
  pitched_.emplace(pitch, resampled);
  return resampled;
}

// May run twice, from the audio system and then the destructor, because each pointer is cleared
// once freed. Resetting the flag keeps a clip that never played from being decoded after the mixer
// closes.
void AudioClip::Release() {
  waiting_ = false;
  for (auto& [pitch, chunk] : pitched_) {
    Mix_FreeChunk(chunk);
  }
  pitched_.clear();
  if (chunk_ != nullptr) {
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
  }
  if (music_ != nullptr) {
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
}

}  // namespace engine
