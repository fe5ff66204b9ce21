#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <system_error>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/audio/SoundManager.h"

namespace engine {
namespace {

// Small enough for effects to start promptly, large enough not to stutter.
constexpr int kChunkSamples = 1024;
constexpr int kFirstChannelCount = 16;

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return false;
  }
  // No format changes allowed: SDL converts for the device, so every clip is decoded to the
  // one format the resampler for pitch expects.
  if (Mix_OpenAudioDevice(AudioSystem::kFrequency, AUDIO_S16SYS, AudioSystem::kChannels,
                          kChunkSamples, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

AudioSystem::~AudioSystem() {
  if (!open_) {
    return;
  }
  HaltAndRelease();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::LeaveOpenForExit() {
  if (!open_) {
    return;
  }
  HaltAndRelease();
  open_ = false;
}

void AudioSystem::HaltAndRelease() {
  // Each halt holds the mixer's lock, so once it returns the audio thread touches none of the
  // samples freed below (freeing a chunk or the music would halt it too, but silence first).
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [key, clip] : clips_) {
    clip->Release();
  }
  clips_.clear();
}

bool AudioSystem::EnsureOpen() {
  if (open_ || triedToOpen_) {
    return open_;
  }
  triedToOpen_ = true;
  open_ = TryOpen();
  if (open_) {
    Mix_AllocateChannels(kFirstChannelCount);
    channelOwners_.assign(kFirstChannelCount, ObjectId{});
  }
  return open_;
}

bool AudioSystem::TryOpen() {
  Mix_Init(MIX_INIT_OGG);
  if (OpenMixer()) {
    return true;
  }
  const std::string reason = SDL_GetError();
  // The environment may name a driver too; only an override beats it.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool opened = OpenMixer();
  // Later engines of this process look for a real device again.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!opened) {
    Log::Error(std::string("Cannot open any audio device, not even the dummy one: ") +
               SDL_GetError());
    Mix_Quit();
    return false;
  }
  Log::Info("No audio device (" + reason + "); sound plays silently on the dummy driver");
  return true;
}

std::string AudioSystem::driverName() const {
  const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
  return name != nullptr ? name : "";
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path, Loading loading) {
  if (auto cached = clips_.find({path, loading}); cached != clips_.end()) {
    return cached->second;
  }
  if (!EnsureOpen()) {
    Log::Error("Cannot load the sound clip '" + path + "': the audio device is closed");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip =
      loading == Loading::Streamed ? OpenStream(path) : DecodeOnUse(path);
  if (!clip) {
    Log::Error("Cannot load the sound clip '" + path + "': " + Mix_GetError());
    return nullptr;
  }
  clips_.emplace(std::pair(path, loading), clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioSystem::DecodeOnUse(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Mix_SetError("no such file");
    return nullptr;
  }
  return std::shared_ptr<AudioClip>(new AudioClip(path));
}

std::shared_ptr<AudioClip> AudioSystem::OpenStream(const std::string& path) {
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (music == nullptr) {
    return nullptr;
  }
  const double seconds = Mix_MusicDuration(music);
  const float length = seconds > 0.0 ? static_cast<float>(seconds) : 0.0f;
  return std::shared_ptr<AudioClip>(new AudioClip(path, music, length));
}

int AudioSystem::ClaimChannel(ObjectId owner) {
  if (!open_) {
    return -1;
  }
  const int count = static_cast<int>(channelOwners_.size());
  for (int channel = 0; channel < count; ++channel) {
    // A paused channel counts as playing, so it is never taken from its source.
    if (Mix_Playing(channel) == 0) {
      channelOwners_[channel] = owner;
      return channel;
    }
  }
  Mix_AllocateChannels(count * 2);
  channelOwners_.resize(static_cast<size_t>(count) * 2, ObjectId{});
  channelOwners_[count] = owner;
  return count;
}

int AudioSystem::ClaimStream(ObjectId owner) {
  if (!open_) {
    return -1;
  }
  streamOwner_ = owner;
  return kStream;
}

bool AudioSystem::Owns(int channel, ObjectId owner) const {
  if (!open_) {
    return false;
  }
  if (channel == kStream) {
    return streamOwner_ == owner;
  }
  return channel >= 0 && channel < static_cast<int>(channelOwners_.size()) &&
         channelOwners_[channel] == owner;
}

void AudioSystem::SetManager(SoundManager& manager) {
  manager_ = &manager;
}

}  // namespace engine
