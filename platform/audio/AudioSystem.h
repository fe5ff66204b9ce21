#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

class AudioClip;
class SoundManager;

// The mixer device behind the sound manager: opens SDL_mixer on first use (falling back to
// SDL's silent dummy driver when there is no audio device), caches clips by path, hands mixer
// channels and the one music stream to sources and remembers which sound manager is the one
// of the run. It closes the mixer when the engine ends, after every component is gone, so
// that the next engine of the process opens it afresh; a process that is about to exit calls
// LeaveOpenForExit first instead, and does not wait for the device to close.
class AudioSystem : public EngineSystem {
 public:
  // Samples per second and channels of the mixer; clips are decoded to this format.
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;
  // Stands for the mixer's one music stream where a channel number goes.
  static constexpr int kStream = -2;

  // Whether a clip is decoded whole when it loads or streamed while it plays (see AudioClip).
  enum class Loading { Decoded, Streamed };

  AudioSystem() = default;
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Opens the mixer unless it is open; false when even the dummy driver failed (logged once).
  bool EnsureOpen();
  [[nodiscard]] bool isOpen() const { return open_; }
  // The SDL audio driver in use ("pulseaudio", "dummy"...), empty while closed.
  [[nodiscard]] std::string driverName() const;

  // The cached clip for `path` loaded that way, loading it on first use; nullptr when it
  // cannot be loaded.
  std::shared_ptr<AudioClip> LoadClip(const std::string& path, Loading loading);

  // A mixer channel that plays nothing, now owned by `owner`; -1 when the mixer is closed.
  int ClaimChannel(ObjectId owner);
  // kStream, now owned by `owner`, who is to play on it at once (which ends whatever it was
  // playing); -1 when the mixer is closed.
  int ClaimStream(ObjectId owner);
  // Whether `owner` still holds `channel` or the stream (another source may have claimed it
  // since).
  [[nodiscard]] bool Owns(int channel, ObjectId owner) const;

  // For a process that ends right after this engine, once its last save is on disk: halts
  // every sound and the stream at once and frees every clip's samples, but leaves the device
  // open for the process exit to end, since closing it waits for the device to drain (twice
  // the mixer's buffer). From then on the mixer plays silence and this system acts as closed.
  // The process must not close the device afterwards either: no SDL_Quit.
  void LeaveOpenForExit();

  // The sound manager of this run, or nullptr before there is one or once it is destroyed.
  [[nodiscard]] SoundManager* manager() const { return manager_.Get(); }
  void SetManager(SoundManager& manager);

 private:
  bool TryOpen();
  // A clip of `path`, to be decoded whole on first use or opened as a stream; nullptr when
  // there is no such file or SDL_mixer cannot open the stream.
  static std::shared_ptr<AudioClip> DecodeOnUse(const std::string& path);
  static std::shared_ptr<AudioClip> OpenStream(const std::string& path);
  // Silences every channel and the stream and frees every clip's samples.
  void HaltAndRelease();

  bool open_ = false;
  bool triedToOpen_ = false;
  std::map<std::pair<std::string, Loading>, std::shared_ptr<AudioClip>> clips_;
  std::vector<ObjectId> channelOwners_;
  ObjectId streamOwner_;
  Ref<SoundManager> manager_;
};

}  // namespace engine
