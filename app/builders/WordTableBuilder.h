#pragma once

class LevelDataManager;
class WordsTable;

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// The word table in the upper part of the board: the "WordsTable" rectangle, which carries the
// table and is the parent of its rows, and the band the rows are fitted into.
class WordTableBuilder {
 public:
  struct Parts {
    WordsTable& table;
    engine::RectTransform& content;
  };

  static Parts Build(engine::Transform& safeArea, LevelDataManager& levels);
};
