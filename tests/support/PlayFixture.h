#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "support/EventBusFixture.h"

class HintBox;
class HintController;
class LineController;
class Node;
class TextConnected;
class WordsTable;

namespace engine {
class GameObject;
}  // namespace engine

// A small board that can be played: a camera, the word table of one level (UI rows), the
// hint box and controller, the strip of connected letters inside the object that shows it,
// the drag input, and one node per letter on a circle. The screen is 540 x 960 pixels and the
// camera shows 10 world units top to bottom. The sound controller has the found-word sound
// only.
class PlayFixture : public EventBusFixture {
 protected:
  struct Board {
    std::vector<std::string> letters;
    std::vector<std::string> words;
    // Whether the strip sits on a UI rectangle; without one every answer resets at once.
    bool stripIsUi = true;
  };

  // Loads a scene with the board and runs its first frame, so that everything has started.
  void BuildBoard(const Board& board);

  // The screen point of node `index`, and a point beside the wheel, away from every node.
  [[nodiscard]] engine::Vector2 NodePoint(int index) const;
  [[nodiscard]] static engine::Vector2 Beside();

  // The pointer, one frame each: the left mouse button, or the primary touch.
  void Press(engine::Vector2 screen);
  void Move(engine::Vector2 screen);
  void Release();
  void Touch(engine::Vector2 screen);
  void Lift();
  // Presses on the first node, moves across the others in order and releases.
  void Spell(const std::vector<int>& nodes);

  // The segments at the scene root that are not waiting for destruction.
  [[nodiscard]] int LineCount() const;
  // Whether the found-word sound has played.
  [[nodiscard]] static bool FoundSoundPlayed();
  // Whether cell `cell` of row `row` shows its letter.
  [[nodiscard]] bool Shows(int row, int cell) const;
  // The words submitted so far, read from the log.
  [[nodiscard]] std::vector<std::string> Submitted() const;

  WordsTable* table = nullptr;
  HintController* hints = nullptr;
  HintBox* box = nullptr;
  TextConnected* strip = nullptr;
  engine::GameObject* stripHolder = nullptr;
  LineController* input = nullptr;
  std::vector<Node*> nodes;

 private:
  engine::Vector2 pointer_;
};
