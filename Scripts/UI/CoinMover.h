#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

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

 private:
  // Ends the flight exactly on its last values, then calls back.
  void Land(engine::Vector3 position, engine::Vector3 scale,
            const std::function<void()>& onComplete);
};
