#include "platform/tween/TweenShakeTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/tween/TweenPropertyTrack.h"

namespace engine {

TweenShakeTrack::TweenShakeTrack(Transform& target, float duration, ShakeOptions options,
                                 std::uint32_t seed)
    : TweenTrack(target), duration_(duration), options_(options), seed_(seed) {}

void TweenShakeTrack::SetFrom(Vector3 value) {
  origin_ = value;
  originGiven_ = true;
}

void TweenShakeTrack::Begin() {
  if (!originGiven_) {
    origin_ = static_cast<Transform&>(*target()).localPosition();
  }
  PlanPoints();
}

void TweenShakeTrack::PlanPoints() {
  std::mt19937 random(seed_);
  const float randomness = std::clamp(options_.randomness, 0.0f, 180.0f);
  std::uniform_real_distribution<float> turn(-randomness, randomness);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const int shakes =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(options_.vibrato) * duration_)));

  float angle = 360.0f * unit(random);
  points_.assign(1, Vector3{});
  for (int i = 0; i < shakes; ++i) {
    float reach = options_.strength;
    if (options_.fadeOut) {
      reach *= 1.0f - static_cast<float>(i) / static_cast<float>(shakes);
    }
    if (options_.fullRandomness) {
      reach *= unit(random);
    }
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    Vector3 offset{std::cos(radians) * reach, std::sin(radians) * reach, 0.0f};
    points_.push_back(options_.snapping ? tween_values::Round(offset) : offset);
    // Swing to the other side, turned by up to the randomness.
    angle += 180.0f + turn(random);
  }
  points_.emplace_back();
}

Vector3 TweenShakeTrack::OffsetAt(float progress) const {
  const int segments = static_cast<int>(points_.size()) - 1;
  const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
  const int segment = std::min(static_cast<int>(along), segments - 1);
  const float within = along - static_cast<float>(segment);
  return tween_values::Mix(points_[segment], points_[segment + 1], within);
}

void TweenShakeTrack::Apply(float progress, bool snap) {
  auto& transform = static_cast<Transform&>(*target());
  if (progress >= 1.0f) {
    transform.SetLocalPosition(origin_);
    return;
  }
  const Vector3 offset = OffsetAt(progress);
  const bool whole = snap || options_.snapping;
  transform.SetLocalPosition(origin_ + (whole ? tween_values::Round(offset) : offset));
}

}  // namespace engine
