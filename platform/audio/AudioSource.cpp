#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/audio/SoundManager.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4.0f;

AudioSystem* Audio() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<AudioSystem>() : nullptr;
}

float ClampVolume(float volume) {
  return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float ClampPitch(float pitch) {
  return std::isnan(pitch) ? 1.0f : std::clamp(pitch, kLowestPitch, kHighestPitch);
}

}  // namespace

void AudioSource::SetVolume(float volume) {
  options_.volume = ClampVolume(volume);
  ApplyVolume();
}

float AudioSource::effectiveVolume() const {
  const SoundManager* manager = manager_.Get();
  return options_.volume * (manager != nullptr ? manager->trackVolume(options_.track) : 1.0f);
}

float AudioSource::mixerVolume() const {
  if (!HoldsChannel()) {
    return 0.0f;
  }
  return static_cast<float>(Mix_Volume(channel_, -1)) / MIX_MAX_VOLUME;
}

void AudioSource::Play() {
  if (isPaused()) {
    Mix_Resume(channel_);
    return;
  }
  Start();
}

void AudioSource::Pause() {
  if (isPlaying()) {
    Mix_Pause(channel_);
  }
}

void AudioSource::Stop() {
  if (HoldsChannel()) {
    Mix_HaltChannel(channel_);
  }
  channel_ = -1;
}

bool AudioSource::isPlaying() const {
  return HoldsChannel() && Mix_Playing(channel_) != 0 && Mix_Paused(channel_) == 0;
}

bool AudioSource::isPaused() const {
  return HoldsChannel() && Mix_Playing(channel_) != 0 && Mix_Paused(channel_) != 0;
}

void AudioSource::ApplyVolume() {
  if (HoldsChannel()) {
    Mix_Volume(channel_, static_cast<int>(std::lround(effectiveVolume() * MIX_MAX_VOLUME)));
  }
}

void AudioSource::OnHide() {
  Stop();
}

void AudioSource::Prepare(SoundManager& manager, std::shared_ptr<AudioClip> clip,
                          const PlayOptions& options) {
  Stop();
  manager_ = &manager;
  clip_ = std::move(clip);
  options_ = options;
  options_.volume = ClampVolume(options.volume);
  options_.pitch = ClampPitch(options.pitch);
}

void AudioSource::Start() {
  if (!clip_ || !clip_->isLoaded()) {
    return;
  }
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("Cannot play the audio source on '" + name() + "': its object is inactive");
    return;
  }
  // A sound still playing ends first, so that the restart begins from the start.
  Stop();
  AudioSystem* audio = Audio();
  channel_ = audio != nullptr ? audio->ClaimChannel(Id()) : -1;
  if (channel_ < 0) {
    return;
  }
  ApplyVolume();
  Mix_Chunk* chunk = clip_->ChunkFor(options_.pitch);
  const int loops = options_.loop ? -1 : 0;
  const int fadeMilliseconds = static_cast<int>(std::lround(options_.fadeIn * 1000.0f));
  const int played = fadeMilliseconds > 0
                         ? Mix_FadeInChannel(channel_, chunk, loops, fadeMilliseconds)
                         : Mix_PlayChannel(channel_, chunk, loops);
  if (played < 0) {
    Log::Error("Cannot play the sound clip '" + clip_->path() + "': " + Mix_GetError());
    channel_ = -1;
    return;
  }
  ++timesStarted_;
}

bool AudioSource::HoldsChannel() const {
  const AudioSystem* audio = Audio();
  return audio != nullptr && audio->Owns(channel_, Id());
}

}  // namespace engine
