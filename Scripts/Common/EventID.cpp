/*
 * Turns an event's number into its name through a table lookup.
 */
#include "Common/EventID.h"

#include <array>
#include <string_view>

namespace {

// Indexed by the enum's value, so the order must follow EventID and a new member needs its name at
// the same position.
constexpr std::array<std::string_view, 20> kNames = {
    "Lose",
    "EnableNextBlock",
    "SpawnNextBlock",
    "ResetGame",
    "EndHideMatch3",
    "CheckVisibleTiles",
    "WinGame",
    "UpdateSlotBooster",
    "UpdateCurrentLevel",
    "DeactiveSelectTile",
    "UpdateCoinRemaining",
    "UpdateBoosterTimes",
    "OnChangeMusicVolumeInHome",
    "OnChangeMusicVolumeInGame",
    "UpdateSkinID",
    "CheckWordFormed",
    "CheckWordCompleted",
    "LoadNextLevel",
    "MoveWordToTable",
    "BlockInput",
};

}  // namespace

std::string ToString(EventID id) {
  const auto value = static_cast<std::int32_t>(id);
  // Checked before indexing, as a cast can produce any number: 20 gives "20" and -1 gives "-1".
  if (value < 0 || value >= static_cast<std::int32_t>(kNames.size())) {
    return std::to_string(value);
  }
  return std::string(kNames[static_cast<size_t>(value)]);
}
