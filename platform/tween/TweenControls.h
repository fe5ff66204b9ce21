#pragma once

#include <functional>

#include "platform/tween/TweenId.h"

namespace engine {

class Object;
class TweenState;

// What every tween handle can do, whatever it tweens: loops, time scale, binding, callback,
// pause and kill. Each setting returns the handle (`Self`, Tween or TweenSequence) so that
// calls chain. A handle is only an id: copying it names the same tween, and once the tween
// has ended or been killed every call on it does nothing.
template <class Self>
class TweenControls {
 public:
  TweenControls() = default;
  explicit TweenControls(TweenId id) : id_(id) {}

  // Plays `loops` times, each from the start value again; -1 plays for ever. Set it before
  // the tween becomes a step of a sequence.
  Self SetLoops(int loops) const;
  // Runs on unscaled time: time scale 0 does not stop it.
  Self IgnoreTimeScale(bool ignore = true) const;
  // Binds the tween's life to an object: once the object is destroyed (or waits for the end
  // of the frame to be), the tween is killed and its callbacks never run.
  Self SetLink(Object& owner) const;
  // Called once when the tween reaches its end (never when killed). Runs guarded: an
  // exception is logged and the frame goes on. Hand it a component's method through Bind.
  Self OnComplete(std::function<void()> callback) const;
  // Lets a paused tween run again (a new tween runs without being told).
  Self Play() const;
  // Holds the tween where it is until Play.
  Self Pause() const;

  // Stops the tween where it is, without completing it or calling back. A killed step of a
  // sequence is skipped; the sequence goes on.
  void Kill() const;
  // Whether the tween is still to run: not ended, not killed.
  [[nodiscard]] bool IsActive() const;
  // Whether it is active and not paused.
  [[nodiscard]] bool IsPlaying() const;

  [[nodiscard]] TweenId id() const { return id_; }

 protected:
  // The tween this handle names, while it lives.
  [[nodiscard]] TweenState* State() const;
  [[nodiscard]] Self Me() const { return static_cast<const Self&>(*this); }

 private:
  TweenId id_;
};

}  // namespace engine
