/*
 * Casts plain integers to EventID and checks what ToString prints for them, one test run per row.
 * Numbers 0 to 19 must give the member's name, while a number without a member must come back as
 * its own decimal digits.
 */
#include "Common/EventID.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
  int value;
  const char* name;
};

class EventIDNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(EventIDNameTest, PrintsTheMemberNameOrTheNumber) {
  EXPECT_EQ(ToString(static_cast<EventID>(GetParam().value)), GetParam().name);
}

// The rows pin each number to its name, so a member inserted mid-enum shifts the later ones and
// fails here.
INSTANTIATE_TEST_SUITE_P(
    Values, EventIDNameTest,
    ::testing::Values(
        NameCase{0, "Lose"}, NameCase{1, "EnableNextBlock"}, NameCase{2, "SpawnNextBlock"},
        NameCase{3, "ResetGame"}, NameCase{4, "EndHideMatch3"}, NameCase{5, "CheckVisibleTiles"},
        NameCase{6, "WinGame"}, NameCase{7, "UpdateSlotBooster"}, NameCase{8, "UpdateCurrentLevel"},
        NameCase{9, "DeactiveSelectTile"}, NameCase{10, "UpdateCoinRemaining"},
        NameCase{11, "UpdateBoosterTimes"}, NameCase{12, "OnChangeMusicVolumeInHome"},
        NameCase{13, "OnChangeMusicVolumeInGame"}, NameCase{14, "UpdateSkinID"},
        NameCase{15, "CheckWordFormed"}, NameCase{16, "CheckWordCompleted"},
        NameCase{17, "LoadNextLevel"}, NameCase{18, "MoveWordToTable"}, NameCase{19, "BlockInput"},
        NameCase{20, "20"}, NameCase{-1, "-1"}, NameCase{2147483647, "2147483647"}));

}  // namespace
