#pragma once

#include "builders/SavedState.h"

class StartUp;

// The object that reads the saved player state when the scene is created.
class StartUpBuilder {
 public:
  struct Parts {
    StartUp& startUp;
    SavedState saved;
  };

  static Parts Build();
};
