#pragma once

#include <cstdint>
#include <vector>

#include "platform/tween/ShakeOptions.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenTrack.h"
#include "platform/core/Vector3.h"

namespace engine {

// A shake of a local position: a zigzag through random points around the start, in the x-y
// plane, planned when the shake starts and ending exactly at the start.
class TweenShakeTrack final : public TweenTrack {
 public:
  TweenShakeTrack(Transform& target, float duration, ShakeOptions options, std::uint32_t seed);

  void SetFrom(Vector3 value) override;
  void Begin() override;
  void Apply(float progress, bool snap) override;

 private:
  void PlanPoints();
  [[nodiscard]] Vector3 OffsetAt(float progress) const;

  float duration_;
  ShakeOptions options_;
  std::uint32_t seed_;
  Vector3 origin_;
  bool originGiven_ = false;
  // Offsets from the start: the start itself first and last, the shakes in between.
  std::vector<Vector3> points_;
};

}  // namespace engine
