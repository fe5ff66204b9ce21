#pragma once

#include <vector>

#include "GamePlay/LevelData.h"

// The level file's root object: every level of the game, level 1 first.
struct LevelDataWrapper {
  std::vector<LevelData> levels;

  template <class A>
  void Describe(A& a) {
    a("levels", levels);
  }
};
