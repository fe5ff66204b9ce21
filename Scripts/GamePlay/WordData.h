#pragma once

#include <string>

// One hidden word of a level: the answer a table row holds and the clue a hint shows for it.
struct WordData {
  std::string word;
  std::string definition;

  template <class A>
  void Describe(A& a) {
    a("word", word);
    a("definition", definition);
  }
};
