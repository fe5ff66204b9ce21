/*
 * Compares formed words with the row's own and reveals its cells, all together on a match or one
 * for each hint. The hint counter is separate: a match does not move it.
 */
#include "WordsLine.h"

#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/core/Log.h"

std::vector<engine::Ref<engine::Transform>> WordsLine::GetContainers() const {
  std::vector<engine::Ref<engine::Transform>> containers;
  for (const engine::Ref<WordElement>& element : elements) {
    if (element) {
      containers.push_back(element->containerText);
    }
  }
  return containers;
}

void WordsLine::TurnOffAllElements() {
  for (const engine::Ref<WordElement>& element : elements) {
    if (element) {
      element->gameObject().SetActive(false);
    }
  }
}

bool WordsLine::CheckWordInLine(const std::string& formedWord) {
  engine::Log::Info("checking word: " + formedWord + " vs " + word);
  // No earlier match is remembered, so a repeated word matches again; WordsTable keeps the list of
  // words already counted.
  if (!engine::Text::EqualsIgnoreCase(engine::Text::ToUtf16(formedWord),
                                      engine::Text::ToUtf16(word))) {
    return false;
  }
  engine::Log::Info("matched word: " + engine::Text::Of(static_cast<int>(elements.size())));
  for (const engine::Ref<WordElement>& element : elements) {
    if (element) {
      element->ShowLetter();
    }
  }
  return true;
}

void WordsLine::ShowNextHint(const std::function<void()>& actionIfDone) {
  const int cells = static_cast<int>(elements.size());
  if (currentHintShowned < cells) {
    if (const engine::Ref<WordElement>& element =
            elements[static_cast<size_t>(currentHintShowned)]) {
      element->ActiveTxt();
    }
    // A missing cell is counted too, so a gap uses up one hint but the counter still reaches the
    // end.
    ++currentHintShowned;
    if (actionIfDone && currentHintShowned == cells) {
      actionIfDone();
    }
    return;
  }
  // Reached when the row has no cells or all were counted before; the action runs again on each
  // such call.
  engine::Log::Info("done with hints for word: " + word);
  if (actionIfDone) {
    actionIfDone();
  }
}
