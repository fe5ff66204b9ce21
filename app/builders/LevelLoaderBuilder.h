#pragma once

#include "builders/SavedState.h"

class LevelDataManager;
class LevelLoader;
class PalletWordController;
class WordsTable;

// The level loader with the board's two idle level components beside it.
class LevelLoaderBuilder {
 public:
  struct Parts {
    LevelLoader& loader;
  };

  // The loader reads the saved level when it starts.
  static Parts Build(const SavedState& saved, LevelDataManager& levels, WordsTable& table,
                     PalletWordController& wheel);
};
