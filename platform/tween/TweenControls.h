#pragma once

#include <functional>
#include <utility>

#include "platform/core/Object.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenState.h"

namespace engine {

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
  Self SetLoops(int loops) const {
    if (TweenState* tween = State()) {
      tween->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    }
    return Me();
  }

  // Runs on unscaled time: time scale 0 does not stop it.
  Self IgnoreTimeScale(bool ignore = true) const {
    if (TweenState* tween = State()) {
      tween->unscaled = ignore;
    }
    return Me();
  }

  // Binds the tween's life to an object: once the object is destroyed (or waits for the end
  // of the frame to be), the tween is killed and its callbacks never run.
  Self SetLink(Object& owner) const {
    if (TweenState* tween = State()) {
      tween->SetLink(owner);
    }
    return Me();
  }

  // Called once when the tween reaches its end (never when killed). Runs guarded: an
  // exception is logged and the frame goes on. Hand it a component's method through Bind.
  Self OnComplete(std::function<void()> callback) const {
    if (TweenState* tween = State()) {
      tween->onComplete = std::move(callback);
    }
    return Me();
  }

  // Lets a paused tween run again (a new tween runs without being told).
  Self Play() const {
    if (TweenState* tween = State()) {
      tween->paused = false;
    }
    return Me();
  }

  // Holds the tween where it is until Play.
  Self Pause() const {
    if (TweenState* tween = State()) {
      tween->paused = true;
    }
    return Me();
  }

  // Stops the tween where it is, without completing it or calling back. A killed step of a
  // sequence is skipped; the sequence goes on.
  void Kill() const { TweenManager::Current().Kill(id_); }

  // Whether the tween is still to run: not ended, not killed.
  [[nodiscard]] bool IsActive() const {
    const TweenState* tween = State();
    return tween != nullptr && tween->IsRunning();
  }

  // Whether it is active and not paused.
  [[nodiscard]] bool IsPlaying() const {
    const TweenState* tween = State();
    return tween != nullptr && tween->IsRunning() && !tween->paused;
  }

  [[nodiscard]] TweenId id() const { return id_; }

 protected:
  [[nodiscard]] TweenState* State() const { return TweenManager::Current().Find(id_); }
  [[nodiscard]] Self Me() const { return static_cast<const Self&>(*this); }

 private:
  TweenId id_;
};

}  // namespace engine
