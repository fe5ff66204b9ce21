#pragma once

#include "platform/core/Scene.h"

// The template of one letter of the wheel: a round picture in the world with its circle
// collider, and the letter on a label in front of it.
class NodeBuilder {
 public:
  static engine::Prefab Template();
};
