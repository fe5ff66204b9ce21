/*
 * Hands clips to a pool of audio sources, each on a child object of the manager, and keeps the
 * volume of both tracks. Play picks an idle source, prepares it and starts it; the source reads
 * its track's volume back from here. The children themselves are the pool, so no separate list has
 * to be kept in step.
 */
#include "platform/audio/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {
namespace {

std::size_t TrackIndex(AudioTrack track) {
  return track == AudioTrack::Music ? 0 : 1;
}

}  // namespace

SoundManager& SoundManager::Instance() {
  Engine& engine = Engine::Current();
  if (SoundManager* kept = engine.System<AudioSystem>().manager()) {
    return *kept;
  }
  // One may be waiting for its creation step while its scene is still being built.
  if (SoundManager* pending = engine.ActiveScene().FindFirst<SoundManager>()) {
    return *pending;
  }
  return GameObject::Create("SoundManager").AddComponent<SoundManager>();
}

// The first manager to get here registers itself, and Instance returns that one from then on.
void SoundManager::OnCreate() {
  AudioSystem& audio = Engine::Current().System<AudioSystem>();
  SoundManager* kept = audio.manager();
  if (kept != nullptr && kept != this) {
    // Nothing may run on this object after this: it is gone.
    Object::DestroyImmediate(gameObject());
    return;
  }
  audio.SetManager(*this);
  Object::DontDestroyOnLoad(gameObject());
  audio.EnsureOpen();
}

// A returned source may still be silent, since a file that cannot be decoded is only discovered
// when the source starts.
Ref<AudioSource> SoundManager::Play(const std::shared_ptr<AudioClip>& clip,
                                    const PlayOptions& options) {
  if (!clip || !clip->isLoaded()) {
    return nullptr;
  }
  AudioSource& source = IdleSource();
  // Prepare has to come first: it stops the source and replaces its old clip, so Play starts the
  // new one.
  source.Prepare(*this, clip, options);
  source.Play();
  return source;
}

float SoundManager::trackVolume(AudioTrack track) const {
  return trackVolumes_[TrackIndex(track)];
}

void SoundManager::SetTrackVolume(AudioTrack track, float volume) {
  trackVolumes_[TrackIndex(track)] = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  // Each source recomputes its volume from both factors, so turning a track down to 0 and back up
  // restores the old loudness.
  for (const Ref<AudioSource>& source : sources()) {
    if (source->track() == track) {
      source->ApplyVolume();
    }
  }
}

std::vector<Ref<AudioSource>> SoundManager::sources() const {
  std::vector<Ref<AudioSource>> found;
  for (const auto& child : gameObject().children()) {
    if (AudioSource* source = child->GetComponent<AudioSource>()) {
      found.emplace_back(source);
    }
  }
  return found;
}

void SoundManager::StopAll() {
  for (const Ref<AudioSource>& source : sources()) {
    source->Stop();
  }
}

// The pool grows only when every usable source is playing or paused. Because sources are reused, a
// reference kept after its sound has ended may later control a different sound.
AudioSource& SoundManager::IdleSource() {
  for (const auto& child : gameObject().children()) {
    AudioSource* source = child->GetComponent<AudioSource>();
    if (source == nullptr || child->IsPendingDestroy()) {
      continue;
    }
    // Deactivation has already stopped this source, and it must be active again because Start
    // refuses an inactive object.
    if (!child->activeSelf()) {
      child->SetActive(true);
      return *source;
    }
    if (!source->isPlaying() && !source->isPaused()) {
      return *source;
    }
  }
  GameObject& object = GameObject::Create("AudioSource", &transform());
  return object.AddComponent<AudioSource>();
}

}  // namespace engine
