#pragma once

#include "Common/Singleton.h"
#include "GamePlay/LevelDataManager.h"
#include "GamePlay/PalletWordController.h"
#include "WordsTable.h"
#include "platform/core/Ref.h"

// The one place a level is started: it saves the level index as the player's current level,
// builds the word table and the wheel for it, hides the win screen and posts LoadNextLevel.
// Nothing is built before the home panel's Play asks for the current level.
//
// An index with no level in the level file (one past the last level, or a bad saved index)
// starts the levels over: it loads the first level and saves its index, so the player never
// sits in front of a board that cannot be won, not even after a restart.
class LevelLoader : public Tovrin::Singleton<LevelLoader> {
 public:
  // Where the loader checks that a level exists.
  engine::Ref<LevelDataManager> levelDataManager;
  engine::Ref<WordsTable> wordsTable;
  engine::Ref<PalletWordController> palletWordController;
  int levelToLoadOnStart = 1;  // kept for the scene; nothing reads it

  // Starts the level at the 0-based index.
  void LoadLevel(int levelIndex);
  // Starts the current level again.
  void LoadLevelAgain();
  // Starts the level after the current one.
  void LoadNextLevel();

 protected:
  void OnStart() override;

 private:
  // The index itself when the level file has it, else the first level's.
  [[nodiscard]] int ExistingLevelIndex(int levelIndex) const;

  int currentLevel = 0;
};
