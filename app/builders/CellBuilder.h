#pragma once

#include "platform/core/Scene.h"

// The template of one letter cell of the word table: a square picture that the reveal swaps,
// the letter on a label hidden until then, and the place the flying letter lands.
class CellBuilder {
 public:
  static engine::Prefab Template();
};
