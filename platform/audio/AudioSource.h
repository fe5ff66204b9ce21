#pragma once

#include <memory>

#include "platform/audio/AudioTrack.h"
#include "platform/core/Component.h"
#include "platform/audio/PlayOptions.h"
#include "platform/core/Ref.h"

namespace engine {

class AudioClip;
class SoundManager;

// One playing (or paused, or finished) sound: a clip on a track with its own volume. The
// sound manager puts each source on a child object of its own and hands it out from Play;
// game code keeps the returned reference to pause, resume, stop or turn the sound down.
// Deactivating or destroying the source's object stops its sound. What the mixer hears is
// the source's volume times its track's. A streamed clip plays on the mixer's one stream (see
// AudioClip): starting one takes the stream over, and the source that held it stops.
class AudioSource : public Component {
 public:
  [[nodiscard]] const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  [[nodiscard]] AudioTrack track() const { return options_.track; }
  [[nodiscard]] bool loop() const { return options_.loop; }
  // Always 1 for a streamed clip.
  [[nodiscard]] float pitch() const { return options_.pitch; }

  // The source's own volume, 0 silent to 1 full.
  [[nodiscard]] float volume() const { return options_.volume; }
  // Sets the source's own volume (clamped to 0..1); a playing sound follows at once.
  void SetVolume(float volume);
  // The source's volume times its track's: how loud it plays.
  [[nodiscard]] float effectiveVolume() const;
  // The volume the mixer applies to this sound now (0..1); 0 when it holds neither a channel
  // nor the stream.
  [[nodiscard]] float mixerVolume() const;

  // Continues a paused sound; otherwise starts the clip from its beginning.
  void Play();
  // Holds the sound where it is; Play continues it.
  void Pause();
  // Ends the sound; Play starts it again from the beginning.
  void Stop();

  // Sounding now: started, not paused, not finished or stopped, nor its stream taken over.
  [[nodiscard]] bool isPlaying() const;
  [[nodiscard]] bool isPaused() const;
  // Times the clip was started from its beginning; a resumed pause does not count.
  [[nodiscard]] int timesStarted() const { return timesStarted_; }
  // The mixer channel it plays on, or -1 (also while it plays on the stream).
  [[nodiscard]] int channel() const { return HoldsChannel() && channel_ >= 0 ? channel_ : -1; }

  // Applies a changed track volume; the sound manager calls it.
  void ApplyVolume();

 protected:
  void OnHide() override;

 private:
  friend class SoundManager;

  // Gives the source a new clip and options; it stays silent until Play.
  void Prepare(SoundManager& manager, std::shared_ptr<AudioClip> clip, const PlayOptions& options);
  void Start();
  // Has the mixer play the clip on the claimed channel or stream; false when it cannot.
  bool StartMixer();
  // Still holds the channel or the stream it claimed.
  [[nodiscard]] bool HoldsChannel() const;

  Ref<SoundManager> manager_;
  std::shared_ptr<AudioClip> clip_;
  PlayOptions options_;
  int channel_ = -1;
  int timesStarted_ = 0;
};

}  // namespace engine
