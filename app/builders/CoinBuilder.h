#pragma once

#include "platform/core/Template.h"

namespace engine {
class Transform;
}  // namespace engine

// The template of a coin that flies from the win screen to the coin box.
class CoinBuilder {
 public:
  static engine::Template<engine::Transform> Template();
};
