#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GamePlay/WordElement.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// One row of the word table: its word and its letter cells, cell i holding character i of the
// word. The table build adds it to every row object, sets the word and appends the cells; the
// row lives until the table is built again. A cell that is gone counts as missing and is
// skipped by everything that walks the cells.
class WordsLine : public engine::Component {
 public:
  // The word exactly as the level file spells it; empty when the file gives none.
  std::string word;
  // The cells in letter order.
  std::vector<engine::Ref<WordElement>> elements;
  // How many cells hints have revealed; cell i is the next a hint reveals when this is i.
  int currentHintShowned = 0;

  // Appends a cell, without any check.
  void AddElement(WordElement* element) { elements.emplace_back(element); }
  // The landing places of the present cells, in letter order; a cell without one gives an
  // empty entry at its place, so that letter i still flies to entry i.
  [[nodiscard]] std::vector<engine::Ref<engine::Transform>> GetContainers() const;

  // Whether `formedWord` spells this row's word, ignoring case; on a match the cells start
  // their delayed reveal.
  bool CheckWordInLine(const std::string& formedWord);
  // Reveals the next cell for a hint and calls `actionIfDone` (when given) once hints have
  // revealed every cell.
  void ShowNextHint(const std::function<void()>& actionIfDone);

 private:
  void TurnOffAllElements();
};
