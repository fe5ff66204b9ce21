#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace engine {
class Transform;
}  // namespace engine

// Flies one reward coin to its target: a short dip downwards, then the way to the target,
// shrinking as it goes. The animation lives and dies with the coin.
class CoinMover : public engine::Component {
 public:
  // Flies to where `target` is now (a later move of the target is not followed) in about
  // `duration` seconds and calls `onComplete`, when given, once the whole animation is over.
  void MoveTo(engine::Transform& target, float duration, std::function<void()> onComplete);
};
