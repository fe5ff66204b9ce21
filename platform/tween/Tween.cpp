/*
 * Builds tweens and changes their settings through a handle that holds just an id. The property
 * factories wrap a target, its accessors and the end value in a track, and Start puts that track
 * into a TweenState which TweenManager then owns. After and Sequence fill in a state without a
 * track. The setters look the state up by id at each call, which is why they can be const, and do
 * nothing when the tween is gone.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPropertyTrack.h"
#include "platform/tween/TweenShakeTrack.h"
#include "platform/tween/TweenState.h"

namespace engine {
namespace {

using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(Vector3);
using TransformTrack = TweenPropertyTrack<Transform, Vector3, Getter, Setter>;

// Member function pointers let one track type serve position, scale and rotation alike. The getter
// is handed over rather than called here, which leaves reading the start value to the track.
std::unique_ptr<TweenTrack> TrackOf(Transform& target, Getter get, Setter set, Vector3 to) {
  return std::make_unique<TransformTrack>(target, get, set, to);
}

}  // namespace

Tween Tween::Start(std::unique_ptr<TweenTrack> track, float duration) {
  auto tween = std::make_unique<TweenState>();
  tween->track = std::move(track);
  // A negative duration counts as 0.
  tween->duration = std::max(0.0f, duration);
  return Tween(TweenManager::Current().Add(std::move(tween)));
}

Tween Tween::Move(Transform& target, Vector3 to, float duration) {
  return Start(TrackOf(target, &Transform::position, &Transform::SetPosition, to), duration);
}

Tween Tween::LocalMove(Transform& target, Vector3 to, float duration) {
  return Start(TrackOf(target, &Transform::localPosition, &Transform::SetLocalPosition, to),
               duration);
}

Tween Tween::Scale(Transform& target, float to, float duration) {
  return Scale(target, Vector3{to, to, to}, duration);
}

Tween Tween::Scale(Transform& target, Vector3 to, float duration) {
  return Start(TrackOf(target, &Transform::localScale, &Transform::SetLocalScale, to), duration);
}

Tween Tween::Rotate(Transform& target, Vector3 eulerAngles, float duration) {
  return Start(TrackOf(target, &Transform::eulerAngles, &Transform::SetEulerAngles, eulerAngles),
               duration);
}

Tween Tween::LocalRotate(Transform& target, Vector3 eulerAngles, float duration) {
  return Start(
      TrackOf(target, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, eulerAngles),
      duration);
}

Tween Tween::Shake(Transform& target, float duration, ShakeOptions options) {
  // The seed is drawn when the shake is made, not when it starts: the first call on a manager
  // gives 1, the next 2.
  const std::uint32_t seed = TweenManager::Current().NextSeed();
  return Start(std::make_unique<TweenShakeTrack>(target, duration, options, seed), duration);
}

// Takes the target as a plain Component so that one track type serves whatever T was given to
// Float, whose lambdas cast it back.
Tween Tween::StartFloat(Component& target, std::function<float(Component&)> getter,
                        std::function<void(Component&, float)> setter, float to, float duration) {
  using Track = TweenPropertyTrack<Component, float, std::function<float(Component&)>,
                                   std::function<void(Component&, float)>>;
  return Start(std::make_unique<Track>(target, std::move(getter), std::move(setter), to), duration);
}

Tween Tween::Fade(CanvasGroup& group, float to, float duration) {
  return Float(
      group, [](const CanvasGroup& g) { return g.alpha; },
      [](CanvasGroup& g, float alpha) { g.alpha = alpha; }, to, duration);
}

Tween Tween::Fill(Image& image, float to, float duration) {
  return Float(
      image, [](const Image& i) { return i.fillAmount; },
      [](Image& i, float fill) { i.fillAmount = fill; }, to, duration);
}

// With no track the tween writes no value; its duration is the delay and its onComplete is the
// call. A later OnComplete on the returned handle therefore replaces the call.
Tween Tween::After(float seconds, std::function<void()> call) {
  auto tween = std::make_unique<TweenState>();
  tween->duration = std::max(0.0f, seconds);
  tween->onComplete = std::move(call);
  return Tween(TweenManager::Current().Add(std::move(tween)));
}

TweenSequence Tween::Sequence() {
  auto tween = std::make_unique<TweenState>();
  tween->isSequence = true;
  return TweenSequence(TweenManager::Current().Add(std::move(tween)));
}

int Tween::KillTweensOf(const Object& target) {
  return TweenManager::Current().KillTweensOf(target);
}

Tween Tween::From(float value) const {
  return From(Vector3{value, value, value});
}

Tween Tween::From(Vector3 value) const {
  // Tweens from After have no track, so there is no start value to set.
  if (TweenState* tween = State(); tween != nullptr && tween->track) {
    tween->track->SetFrom(value);
  }
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenState* tween = State()) {
    tween->ease = ease;
    // Drops a custom function set earlier, so it does not linger beside the named ease.
    tween->customEase = nullptr;
  }
  return *this;
}

Tween Tween::SetEase(EaseFunction ease) const {
  if (TweenState* tween = State()) {
    tween->customEase = std::move(ease);
  }
  return *this;
}

Tween Tween::SetSnapping(bool snap) const {
  if (TweenState* tween = State()) {
    tween->snapping = snap;
  }
  return *this;
}

}  // namespace engine
