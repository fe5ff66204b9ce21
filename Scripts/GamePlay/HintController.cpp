/*
 * Works out the hint afresh on every call: the saved level index picks a level record, and the
 * first of its words absent from the table's found list supplies the definition. Asking for a hint
 * also stores that word, and a completed word is later compared with it to decide whether the box
 * closes.
 */
#include "GamePlay/HintController.h"

#include <algorithm>

#include "Data/SessionPref.h"
#include "WordsTable.h"

void HintController::ShowHint() {
  const std::optional<std::string> text = GetNextHint();
  hintBox->ShowHint(text);
  wordsTable->ShowNextChar();
}

std::optional<std::string> HintController::GetNextHint() {
  const WordData* next = NextUnfound();
  if (next == nullptr) {
    return std::nullopt;
  }
  lastHint = next->word;
  return next->definition;
}

bool HintController::HasHint() const {
  return NextUnfound() != nullptr;
}

const WordData* HintController::NextUnfound() const {
  if (!wordsTable || !levelDataManager) {
    return nullptr;
  }
  // The saved index used as a position in the file, which lists its levels from 1 in order.
  const std::vector<LevelData>& levels = levelDataManager->levels;
  const int index = SessionPref::GetCurrentLevel();
  // With 10 levels, indices 0 to 9 pass; a negative or larger one gives no hint.
  if (index < 0 || static_cast<size_t>(index) >= levels.size()) {
    return nullptr;
  }
  const std::vector<std::string>& found = wordsTable->correctWords;
  for (const WordData& entry : levels[static_cast<size_t>(index)].words) {
    if (!entry.word.empty() && std::ranges::find(found, entry.word) == found.end()) {
      // Points into the manager's own list, so it stays valid only while that list is unchanged.
      return &entry;
    }
  }
  return nullptr;
}

void HintController::CheckHintCompleted(const std::string& word) {
  if (lastHint == word) {
    hintBox->TurnOffHint();
  }
}

void HintController::TurnOffHint() {
  hintBox->TurnOffHint();
}
