#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTrack.h"
#include "platform/core/Component.h"
#include "platform/audio/PlayOptions.h"
#include "platform/core/Ref.h"

namespace engine {

class AudioClip;

// Plays the game's music and sound effects. There is one for the whole run: the first one
// created keeps its object alive across scene loads, and a copy that a reloaded scene brings
// destroys its own object at once, so the running music and everything on that object carry
// on. Two tracks, music and effects, each have a volume that multiplies the volume of every
// source playing on it. Sources are pooled: one whose sound has ended or whose object was
// deactivated may be handed out again by a later Play. A copy added to an active object at
// run time is gone by the time AddComponent returns; only the one from Instance() counts.
//
//   SoundManager::Instance().Play(AudioClip::Load(path), {.track = AudioTrack::Music,
//                                                         .loop = true, .volume = 0.5f});
class SoundManager : public Component {
 public:
  // The sound manager of this run; made on an object of its own when there is none.
  static SoundManager& Instance();

  // Plays `clip` and returns the source playing it; nothing (and no sound) without a clip.
  Ref<AudioSource> Play(const std::shared_ptr<AudioClip>& clip, const PlayOptions& options = {});

  // A track's volume, 0 silent to 1 full.
  [[nodiscard]] float trackVolume(AudioTrack track) const;
  // Sets a track's volume (clamped to 0..1); sounds playing on it follow at once.
  void SetTrackVolume(AudioTrack track, float volume);

  // Every source this manager has handed out, playing or not.
  [[nodiscard]] std::vector<Ref<AudioSource>> sources() const;
  // Stops every sound of both tracks.
  void StopAll();

 protected:
  void OnCreate() override;

 private:
  // A source that plays nothing, reactivated if needed, or a new one.
  AudioSource& IdleSource();

  std::array<float, 2> trackVolumes_{1.0f, 1.0f};
};

}  // namespace engine
