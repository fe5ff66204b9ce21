#pragma once

#include "builders/SavedState.h"

class LevelDataManager;
class SceneManager;
class SoundController;

// The scene's services without a face: the level data, music and sounds, reloading the scene
// and full-screen mode.
class ServicesBuilder {
 public:
  struct Parts {
    LevelDataManager& levels;
    SoundController& sound;
    SceneManager& sceneManager;
  };

  // The sound controller reads the music and sound switches.
  static Parts Build(const SavedState& saved);
};
