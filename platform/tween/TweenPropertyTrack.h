#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "platform/tween/TweenTrack.h"
#include "platform/core/Vector3.h"

namespace engine {

namespace tween_values {

// Exact at both ends: progress 0 gives `from`, 1 gives `to`, bit for bit.
inline float Mix(float from, float to, float progress) {
  return from * (1.0f - progress) + to * progress;
}
inline Vector3 Mix(Vector3 from, Vector3 to, float progress) {
  return {Mix(from.x, to.x, progress), Mix(from.y, to.y, progress), Mix(from.z, to.z, progress)};
}
inline float Round(float value) {
  return std::round(value);
}
inline Vector3 Round(Vector3 value) {
  return {std::round(value.x), std::round(value.y), std::round(value.z)};
}
inline void Take(Vector3 given, float& value) {
  value = given.x;
}
inline void Take(Vector3 given, Vector3& value) {
  value = given;
}

}  // namespace tween_values

// A track of one property of a component, a number or a vector, read through `get` and
// written through `set` (member functions or anything callable with the target).
template <class Target, class Value, class Get, class Set>
class TweenPropertyTrack final : public TweenTrack {
 public:
  TweenPropertyTrack(Target& target, Get get, Set set, Value to)
      : TweenTrack(target), get_(std::move(get)), set_(std::move(set)), to_(to) {}

  void SetFrom(Vector3 value) override {
    tween_values::Take(value, from_);
    fromGiven_ = true;
  }

  void Begin() override {
    if (!fromGiven_) {
      from_ = static_cast<Value>(std::invoke(get_, Subject()));
    }
  }

  void Apply(float progress, bool snap) override {
    Value value = tween_values::Mix(from_, to_, progress);
    if (snap) {
      value = tween_values::Round(value);
    }
    std::invoke(set_, Subject(), value);
  }

 private:
  Target& Subject() const { return static_cast<Target&>(*target()); }

  Get get_;
  Set set_;
  Value from_{};
  Value to_;
  bool fromGiven_ = false;
};

}  // namespace engine
