#pragma once

class HintBox;
class HintController;
class LevelDataManager;
class WordsTable;

namespace engine {
class Transform;
}  // namespace engine

// The hint: the box under the table that shows a word's definition, hidden until the first
// hint, and the controller that fills it and has the table reveal a letter.
class HintBoxBuilder {
 public:
  struct Parts {
    HintBox& box;
    HintController& controller;
  };

  // The table is told of its hint controller.
  static Parts Build(engine::Transform& safeArea, WordsTable& table, LevelDataManager& levels);
};
