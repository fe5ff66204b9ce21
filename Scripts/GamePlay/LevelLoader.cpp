/*
 * Turns a requested index into one that can be built, then stores it and builds the board from it.
 * Restart and next level both go through LoadLevel with an index taken from currentLevel, which
 * OnStart fills from the saved session.
 */
#include "GamePlay/LevelLoader.h"

#include <string>

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"
#include "UI/UIController.h"
#include "platform/core/Log.h"

void LevelLoader::OnStart() {
  currentLevel = SessionPref::GetCurrentLevel();
}

void LevelLoader::LoadLevel(int levelIndex) {
  levelIndex = ExistingLevelIndex(levelIndex);
  currentLevel = levelIndex;
  SessionPref::SetCurrentLevel(levelIndex);
  wordsTable->BuildLevelWords(levelIndex);
  palletWordController->SpawnObjectsFromLevelLetters(levelIndex);
  engine::Ref<UIController> ui = UIController::Instance();
  ui->ActiveWinScreen(false);
  EventDispatcher::PostEvent(EventID::LoadNextLevel);
}

void LevelLoader::LoadLevelAgain() {
  LoadLevel(currentLevel);
}

void LevelLoader::LoadNextLevel() {
  LoadLevel(currentLevel + 1);
}

int LevelLoader::ExistingLevelIndex(int levelIndex) const {
  // With levels 1 to 10, index 9 finds level 10 and stands, while index 10 finds no level 11 and
  // becomes 0.
  if (levelIndex == 0 || !levelDataManager || levelDataManager->GetLevelData(levelIndex + 1)) {
    return levelIndex;
  }
  engine::Log::Info("No level at index " + std::to_string(levelIndex) +
                    ", the levels wrap around to index 0");
  return 0;
}
