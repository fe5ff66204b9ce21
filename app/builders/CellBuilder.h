#pragma once

#include "GamePlay/WordElement.h"
#include "platform/core/Template.h"

// The template of one letter cell of the word table: a square picture that the reveal swaps,
// the letter on a label hidden until then, and the place the flying letter lands.
class CellBuilder {
 public:
  static engine::Template<WordElement> Template();
};
