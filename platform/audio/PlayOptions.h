#pragma once

#include "platform/audio/AudioTrack.h"

namespace engine {

// How SoundManager::Play plays a clip. Start from the defaults and set what differs.
struct PlayOptions {
  AudioTrack track = AudioTrack::Effects;
  bool loop = false;
  // The source's own volume, 0 silent to 1 full; the track's volume multiplies it.
  float volume = 1.0f;
  // Playback speed and pitch together: 2 plays an octave higher in half the time.
  float pitch = 1.0f;
  // Seconds over which the sound rises from silence when it starts; 0 starts at full volume.
  float fadeIn = 0.0f;
};

}  // namespace engine
