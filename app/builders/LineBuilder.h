#pragma once

class LineController;
class TextConnected;
class WordsTable;

namespace engine {
class GameObject;
}  // namespace engine

// The drag input, which draws its segments between the wheel's nodes and sends the spelled
// word to the table.
class LineBuilder {
 public:
  struct Parts {
    LineController& input;
  };

  static Parts Build(WordsTable& table, TextConnected& strip, engine::GameObject& stripHolder);
};
