#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/Ease.h"
#include "platform/tween/ShakeOptions.h"
#include "platform/tween/TweenControls.h"
#include "platform/tween/TweenSequence.h"
#include "platform/core/Vector3.h"

namespace engine {

class CanvasGroup;
class Component;
class TweenTrack;
class Image;
class Transform;

// A handle to one tween: the way a value of a component goes from where it is to where it
// should be over some seconds, along an ease. The factories below make one that runs by
// itself: in the frame it is made it shows its start value, and it moves on with each frame
// after. The settings chain:
//
//   Tween::Scale(popup.transform(), 1.0f, 0.5f).From(0.0f).SetEase(Ease::BackOut)
//       .OnComplete(Bind(this, &PopupUI::Opened));
//
// The start value is read when the tween starts, not when it is made; From gives one instead.
// Without SetEase a tween follows Ease::QuadOut. Tweens run on scaled time unless told to
// ignore the time scale. A tween whose target is destroyed is dropped without touching it.
class Tween : public TweenControls<Tween> {
 public:
  using TweenControls::TweenControls;

  // World position.
  static Tween Move(Transform& target, Vector3 to, float duration);
  // Local position.
  static Tween LocalMove(Transform& target, Vector3 to, float duration);
  // Local scale, the same on all three axes, or per axis.
  static Tween Scale(Transform& target, float to, float duration);
  static Tween Scale(Transform& target, Vector3 to, float duration);
  // World or local Euler angles (degrees), taken as given: 0 to 360 about z is a whole turn,
  // not the shortest way round (which would be none).
  static Tween Rotate(Transform& target, Vector3 eulerAngles, float duration);
  static Tween LocalRotate(Transform& target, Vector3 eulerAngles, float duration);
  // Shakes the local position about where it is when the shake starts, and ends there.
  static Tween Shake(Transform& target, float duration, ShakeOptions options = {});

  // A number of a component, read with `getter(target)` and written with
  // `setter(target, value)`; member functions work: Float(bar, &Bar::fill, &Bar::SetFill, ...).
  template <class T, class Get, class Set>
  requires std::derived_from<T, Component> && std::invocable<Get&, T&> &&
      std::invocable<Set&, T&, float>
  static Tween Float(T& target, Get getter, Set setter, float to, float duration) {
    return StartFloat(
        static_cast<Component&>(target),
        [getter = std::move(getter)](Component& c) {
          return static_cast<float>(std::invoke(getter, static_cast<T&>(c)));
        },
        [setter = std::move(setter)](Component& c, float value) {
          std::invoke(setter, static_cast<T&>(c), value);
        },
        to, duration);
  }

  // The alpha of a UI group.
  static Tween Fade(CanvasGroup& group, float to, float duration);
  // The fill amount of an image.
  static Tween Fill(Image& image, float to, float duration);

  // Calls `call` after `seconds` (scaled, unless IgnoreTimeScale). A method bound with Bind
  // reports its destroyed component when called; SetLink drops the call with its object
  // instead.
  static Tween After(float seconds, std::function<void()> call);

  // A new, empty sequence; it starts with the next tick unless paused.
  static TweenSequence Sequence();

  // Kills, without completing them, all tweens of `target` (a component, or every component
  // of a game object) and the sequences that tween it. Returns how many were killed.
  static int KillTweensOf(const Object& target);

  // Starts from this value instead of the one the target has when the tween starts (a number
  // goes to all three axes of a vector). Set it before the tween starts.
  Tween From(float value) const;
  Tween From(Vector3 value) const;
  // The shape of the way from start to end.
  Tween SetEase(Ease ease) const;
  Tween SetEase(EaseFunction ease) const;
  // Writes whole numbers only.
  Tween SetSnapping(bool snap = true) const;

 private:
  static Tween Start(std::unique_ptr<TweenTrack> track, float duration);
  static Tween StartFloat(Component& target, std::function<float(Component&)> getter,
                          std::function<void(Component&, float)> setter, float to, float duration);
};

}  // namespace engine
