/*
 * Each setter looks the tween up by id, changes its state and returns the handle for chaining;
 * when the lookup gives null the setter changes nothing and still returns the handle, so a chain
 * on an ended tween runs through.
 */
#include "platform/tween/TweenControls.h"

#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/TweenState.h"

namespace engine {

template <class Self>
Self TweenControls<Self>::SetLoops(int loops) const {
  if (TweenState* tween = State()) {
    // Stores one value for endless play and at least one pass otherwise: -3 becomes -1, 0 becomes
    // 1 and 4 stays 4.
    tween->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  }
  return Me();
}

template <class Self>
Self TweenControls<Self>::IgnoreTimeScale(bool ignore) const {
  if (TweenState* tween = State()) {
    tween->unscaled = ignore;
  }
  return Me();
}

template <class Self>
Self TweenControls<Self>::SetLink(Object& owner) const {
  if (TweenState* tween = State()) {
    tween->SetLink(owner);
  }
  return Me();
}

template <class Self>
Self TweenControls<Self>::OnComplete(std::function<void()> callback) const {
  if (TweenState* tween = State()) {
    tween->onComplete = std::move(callback);
  }
  return Me();
}

template <class Self>
Self TweenControls<Self>::Play() const {
  if (TweenState* tween = State()) {
    tween->paused = false;
  }
  return Me();
}

template <class Self>
Self TweenControls<Self>::Pause() const {
  if (TweenState* tween = State()) {
    tween->paused = true;
  }
  return Me();
}

template <class Self>
void TweenControls<Self>::Kill() const {
  TweenManager::Current().Kill(id_);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
  const TweenState* tween = State();
  // A killed tween can still be found until the manager removes it at the end of a tick, so
  // finding it is not enough.
  return tween != nullptr && tween->IsRunning();
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
  const TweenState* tween = State();
  return tween != nullptr && tween->IsRunning() && !tween->paused;
}

template <class Self>
TweenState* TweenControls<Self>::State() const {
  return TweenManager::Current().Find(id_);
}

// The two kinds of handle there are.
template class TweenControls<Tween>;
// The member bodies are in this .cpp, so a new kind of handle needs an instantiation here or it
// will not link.
template class TweenControls<TweenSequence>;

}  // namespace engine
