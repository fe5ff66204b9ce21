#pragma once

#include <cstdint>
#include <string>

// The events of the game's event bus. The member names are also what the bus prints when an
// event is posted, so they are kept exactly as declared, including the ones nothing posts.
enum class EventID : std::int32_t {
  Lose = 0,
  EnableNextBlock = 1,
  SpawnNextBlock = 2,
  ResetGame = 3,
  EndHideMatch3 = 4,
  CheckVisibleTiles = 5,
  WinGame = 6,
  UpdateSlotBooster = 7,
  UpdateCurrentLevel = 8,
  DeactiveSelectTile = 9,
  UpdateCoinRemaining = 10,
  UpdateBoosterTimes = 11,
  OnChangeMusicVolumeInHome = 12,
  OnChangeMusicVolumeInGame = 13,
  UpdateSkinID = 14,
  CheckWordFormed = 15,
  CheckWordCompleted = 16,
  LoadNextLevel = 17,
  MoveWordToTable = 18,
  BlockInput = 19,
};

// The member's name ("UpdateCoinRemaining"), or the decimal number for a value outside them.
std::string ToString(EventID id);
