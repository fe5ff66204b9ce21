/*
 * Plays one clip at a time on a mixer channel or on the music stream. Prepare sets the clip and
 * options, Play resumes or calls Start, and Start claims a channel, sets its volume and then has
 * StartMixer begin the sound. The channel number is only a claim that another source may have
 * taken over since, so the methods ask HoldsChannel before they touch the mixer.
 */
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

// These limits also bound a resampled copy to between a quarter and four times the clip's size.
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4.0f;

AudioSystem* Audio() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<AudioSystem>() : nullptr;
}

// std::clamp would let NaN through, since every comparison with it is false.
float ClampVolume(float volume) {
  return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float ClampPitch(float pitch) {
  return std::isnan(pitch) ? 1.0f : std::clamp(pitch, kLowestPitch, kHighestPitch);
}

// The mixer's calls for a channel, or for the music stream when given AudioSystem::kStream.
bool MixerPlaying(int channel) {
  return (channel == AudioSystem::kStream ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
}

bool MixerPaused(int channel) {
  return (channel == AudioSystem::kStream ? Mix_PausedMusic() : Mix_Paused(channel)) != 0;
}

void MixerPause(int channel) {
  if (channel == AudioSystem::kStream) {
    Mix_PauseMusic();
  } else {
    Mix_Pause(channel);
  }
}

void MixerResume(int channel) {
  if (channel == AudioSystem::kStream) {
    Mix_ResumeMusic();
  } else {
    Mix_Resume(channel);
  }
}

void MixerHalt(int channel) {
  if (channel == AudioSystem::kStream) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(channel);
  }
}

// Sets the volume (0 to MIX_MAX_VOLUME) unless `volume` is -1; returns the one it had.
int MixerVolume(int channel, int volume) {
  return channel == AudioSystem::kStream ? Mix_VolumeMusic(volume) : Mix_Volume(channel, volume);
}

}  // namespace

void AudioSource::SetVolume(float volume) {
  options_.volume = ClampVolume(volume);
  ApplyVolume();
}

// Without a manager, as after it is destroyed, the track counts as full volume.
float AudioSource::effectiveVolume() const {
  const SoundManager* manager = manager_.Get();
  return options_.volume * (manager != nullptr ? manager->trackVolume(options_.track) : 1.0f);
}

float AudioSource::mixerVolume() const {
  if (!HoldsChannel()) {
    return 0.0f;
  }
  // A volume of -1 only asks, so the mixer's setting stays as it is.
  return static_cast<float>(MixerVolume(channel_, -1)) / MIX_MAX_VOLUME;
}

void AudioSource::Play() {
  if (isPaused()) {
    MixerResume(channel_);
    return;
  }
  Start();
}

void AudioSource::Pause() {
  if (isPlaying()) {
    MixerPause(channel_);
  }
}

// Halting a channel that was since claimed by another source would cut off that source's sound,
// hence the check.
void AudioSource::Stop() {
  if (HoldsChannel()) {
    MixerHalt(channel_);
  }
  channel_ = -1;
}

bool AudioSource::isPlaying() const {
  return HoldsChannel() && MixerPlaying(channel_) && !MixerPaused(channel_);
}

// Both mixer checks are needed: a paused sound still counts as playing, while one that has ended
// does not.
bool AudioSource::isPaused() const {
  return HoldsChannel() && MixerPlaying(channel_) && MixerPaused(channel_);
}

void AudioSource::ApplyVolume() {
  if (HoldsChannel()) {
    // Source 0.5 on a track at 0.5 gives 0.25, which is 32 of the mixer's 128 steps.
    MixerVolume(channel_, static_cast<int>(std::lround(effectiveVolume() * MIX_MAX_VOLUME)));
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
  // The stream cannot be resampled.
  options_.pitch = clip_ && clip_->isStreamed() ? 1.0f : ClampPitch(options.pitch);
}

// Decoding comes before the claim, so a clip that cannot be decoded takes no channel and leaves
// the stream with its owner.
void AudioSource::Start() {
  if (!clip_ || !clip_->Prepare()) {
    return;
  }
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("Cannot play the audio source on '" + name() + "': its object is inactive");
    return;
  }
  // A sound still playing ends first, so that the restart begins from the start.
  Stop();
  AudioSystem* audio = Audio();
  if (audio == nullptr) {
    return;
  }
  channel_ = clip_->isStreamed() ? audio->ClaimStream(Id()) : audio->ClaimChannel(Id());
  if (!HoldsChannel()) {
    return;
  }
  // Set before the sound starts, because a reused channel still has the volume of its last sound.
  ApplyVolume();
  if (!StartMixer()) {
    Log::Error("Cannot play the sound clip '" + clip_->path() + "': " + Mix_GetError());
    channel_ = -1;
    return;
  }
  ++timesStarted_;
}

bool AudioSource::StartMixer() {
  const int loops = options_.loop ? -1 : 0;
  // 0.5 seconds become 500; anything under half a millisecond rounds to 0 and starts without a
  // fade.
  const int fadeMilliseconds = static_cast<int>(std::lround(options_.fadeIn * 1000.0f));
  if (channel_ == AudioSystem::kStream) {
    Mix_Music* music = clip_->music();
    return (fadeMilliseconds > 0 ? Mix_FadeInMusic(music, loops, fadeMilliseconds)
                                 : Mix_PlayMusic(music, loops)) == 0;
  }
  // The first play at a new pitch resamples the whole clip here; later ones reuse that copy.
  Mix_Chunk* chunk = clip_->ChunkFor(options_.pitch);
  // Success here is the channel number, 0 or more, whereas the music calls above return exactly 0.
  return (fadeMilliseconds > 0 ? Mix_FadeInChannel(channel_, chunk, loops, fadeMilliseconds)
                               : Mix_PlayChannel(channel_, chunk, loops)) >= 0;
}

// Stays true after a sound ends until another source claims the channel, so it does not mean that
// anything is sounding.
bool AudioSource::HoldsChannel() const {
  const AudioSystem* audio = Audio();
  return audio != nullptr && audio->Owns(channel_, Id());
}

}  // namespace engine
