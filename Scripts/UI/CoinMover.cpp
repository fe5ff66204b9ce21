/*
 * Animates a coin along two position legs, down and then on to the target, while a scale tween
 * shrinks it. MoveTo derives the dip and the leg times from distance and duration, and Land, bound
 * as the completion callback, sets the final values and reports back.
 */
#include "UI/CoinMover.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kMinDip = 0.2f;
constexpr float kDipShare = 0.25f;
constexpr float kDipTimeShare = 0.35f;
constexpr float kMaxDipTimeShare = 0.8f;
constexpr float kMinLeg = 0.01f;
constexpr float kEndShrink = 0.7f;

float Distance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The dip's share of the time, kept below most of the flight; the shortest leg wins over both.
float DipTime(float duration) {
  return std::max(kMinLeg, std::min(kDipTimeShare * duration, kMaxDipTimeShare * duration));
}

}  // namespace

void CoinMover::MoveTo(engine::Transform& target, float duration,
                       std::function<void()> onComplete) {
  engine::Transform& coin = transform();
  // Ends tweens from an earlier call, which would otherwise keep writing to the same transform.
  engine::Tween::KillTweensOf(coin);

  const engine::Vector3 start = coin.position();
  const engine::Vector3 targetPos = target.position();
  const engine::Vector3 endScale = engine::Vector3::One();
  // A quarter of the distance, but at least 0.2: a flight of 4 units dips 1, one of 0.4 units dips
  // 0.2.
  const float depth = std::max(kMinDip, kDipShare * Distance(start, targetPos));
  const engine::Vector3 dip = start - engine::Vector3{0.0f, depth, 0.0f};
  const float t1 = DipTime(duration);
  // A duration of 1 gives legs of 0.35 and 0.65; a duration of 0 gives 0.01 for each.
  const float t2 = std::max(kMinLeg, duration - t1);

  engine::Tween::Sequence()
      .Append(engine::Tween::Move(coin, dip, t1).SetEase(engine::Ease::QuadOut))
      .Append(engine::Tween::Move(coin, targetPos, t2).SetEase(engine::Ease::QuadInOut))
      .Join(engine::Tween::Scale(coin, endScale * kEndShrink, duration)
                .SetEase(engine::Ease::CubicOut))
      .SetLink(gameObject())
      .OnComplete(engine::Bind(this, &CoinMover::Land, targetPos, endScale, std::move(onComplete)));
}

void CoinMover::Land(engine::Vector3 position, engine::Vector3 scale,
                     const std::function<void()>& onComplete) {
  transform().SetPosition(position);
  // The flight shrinks the coin to 0.7, so full size is restored before the callback runs.
  transform().SetLocalScale(scale);
  if (onComplete) {
    onComplete();
  }
}
