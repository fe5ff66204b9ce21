/*
 * Creates one object that carries the level loader and two further components, and gives the
 * loader the level data, the table and the wheel, which must be built before it.
 */
#include "builders/LevelLoaderBuilder.h"

#include "GamePlay/LevelController.h"
#include "GamePlay/LevelLoader.h"
#include "GamePlay/LevelManager.h"
#include "platform/core/GameObject.h"

// The SavedState argument is not read: requiring it makes the compiler enforce the build order.
LevelLoaderBuilder::Parts LevelLoaderBuilder::Build(const SavedState& /*saved*/,
                                                    LevelDataManager& levels, WordsTable& table,
                                                    PalletWordController& wheel) {
  engine::GameObject& object = engine::GameObject::Create("LevelLoader");
  auto& loader = object.AddComponent<LevelLoader>();
  loader.levelDataManager = levels;
  loader.wordsTable = table;
  loader.palletWordController = wheel;
  object.AddComponent<LevelController>();
  object.AddComponent<LevelManager>();
  return {.loader = loader};
}
