#pragma once

#include "platform/core/Vector2.h"

namespace engine {

class Collider2D;

// Point queries against the scene's 2D colliders. No simulation: the game only asks which
// hit area lies under the pointer.
class Physics2D {
 public:
  // The switched-on collider on an active object that contains the world point or has it on
  // its edge, the one drawn on top where several do (the highest sorting order, and the last
  // in hierarchy order among equals); nullptr when none does.
  static Collider2D* OverlapPoint(Vector2 world);
};

}  // namespace engine
