#pragma once

#include "Node.h"
#include "platform/core/Template.h"

// The template of one letter of the wheel: a round picture in the world with its circle
// collider, and the letter on a label in front of it.
class NodeBuilder {
 public:
  static engine::Template<Node> Template();
};
