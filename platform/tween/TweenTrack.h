#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {

// What a tween changes on its target: it reads the start value when the tween starts and
// writes the value for a fraction of the way. The target is held weakly; the tween checks
// target() before every touch, so a destroyed target is never written.
class TweenTrack {
 public:
  explicit TweenTrack(Component& target) : target_(target) {}
  virtual ~TweenTrack() = default;
  TweenTrack(const TweenTrack&) = delete;
  TweenTrack& operator=(const TweenTrack&) = delete;

  // The target while it exists, else nullptr.
  [[nodiscard]] Component* target() const { return target_.Get(); }
  [[nodiscard]] const Ref<Component>& targetRef() const { return target_; }

  // Starts from `value` instead of the value the target has when the tween starts; a
  // single-number track takes x.
  virtual void SetFrom(Vector3 value) = 0;
  // Reads the start value (unless one was given). Only called while the target exists.
  virtual void Begin() = 0;
  // Writes the value `progress` of the way from start to end (past 1 for overshooting eases).
  // Only called while the target exists.
  virtual void Apply(float progress, bool snap) = 0;

 private:
  Ref<Component> target_;
};

}  // namespace engine
