#pragma once

#include <string>
#include <vector>

#include "GamePlay/WordData.h"

// One level of the level file: its number (from 1), the strings of the letter wheel's nodes
// in wheel order, and the words of the table in row order from the top.
struct LevelData {
  int level = 0;
  std::vector<std::string> letters;
  std::vector<WordData> words;

  template <class A>
  void Describe(A& a) {
    a("level", level);
    a("letters", letters);
    a("words", words);
  }
};
