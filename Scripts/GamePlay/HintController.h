#pragma once

#include <optional>
#include <string>

#include "GamePlay/HintBox.h"
#include "GamePlay/LevelDataManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class WordsTable;

// One hint: shows the definition of the first word of the level not found yet and has the
// table reveal the next hidden letter of that word's row. Closes the box when the hinted word
// is found. Coins are the hint button's business, not this one's.
class HintController : public engine::Component {
 public:
  // Receives the letters and holds the found list.
  engine::Ref<WordsTable> wordsTable;
  // Holds the level records read from the level file.
  engine::Ref<LevelDataManager> levelDataManager;
  // Shows the definition.
  engine::Ref<HintBox> hintBox;

  // The hint action, once the hint button has taken its price.
  void ShowHint();
  // The definition of the first word of the current level not in the found list, which it
  // remembers as the hinted word; nothing when there is none.
  [[nodiscard]] std::optional<std::string> GetNextHint();
  // Whether the current level has a word not found yet, which a hint would offer; it
  // remembers nothing.
  [[nodiscard]] bool HasHint() const;
  // Hides the box when `word` is the hinted word (an exact comparison).
  void CheckHintCompleted(const std::string& word);
  // Hides the box.
  void TurnOffHint();

 private:
  // The first word of the current level not in the found list, or nullptr.
  [[nodiscard]] const WordData* NextUnfound() const;

  // The word whose definition the box was given last; kept across levels.
  std::string lastHint;
};
