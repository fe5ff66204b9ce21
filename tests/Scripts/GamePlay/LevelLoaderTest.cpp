/*
 * Plays a board built over three small levels through its loader and checks what a load leaves
 * behind: the table's rows, the wheel's nodes, the saved index and the number of LoadNextLevel
 * events. Start has to come first in each test, because it builds the board in the test scene and
 * stores the saved level before it begins to count events. The tests then call LoadLevelAgain or
 * LoadNextLevel and read the board back through RowWords and NodeNames. A parameterised suite
 * covers the indices that no level has.
 */
#include "GamePlay/LevelLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"
#include "UI/UIController.h"
#include "WordsTable.h"
#include "platform/core/GameObject.h"
#include "support/BoardBuilder.h"
#include "support/EventBusFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

namespace {

const std::vector<BoardBuilder::Level> kLevels = {
    {{"C", "A", "T"}, {"CAT", "ACT"}},
    {{"D", "O", "G"}, {"DOG", "GOD"}},
    {{"S", "U", "N"}, {"SUN"}},
};

class LevelLoaderTest : public EventBusFixture {
 protected:
  // A board over kLevels, started with `savedIndex` as the saved level (none: a fresh save).
  void Start(std::optional<int> savedIndex = std::nullopt) {
    LoadTestScene([this, savedIndex] {
      board.emplace(BoardBuilder::MakeBoard(BoardBuilder::LevelFile(kLevels)));
      if (savedIndex) {
        SessionPref::SetCurrentLevel(*savedIndex);
      }
    });
    Frames(1);
    // Registered after the first frame, so loadsPosted counts the loads a test asks for and
    // nothing posted while the scene started.
    EventDispatcher::RegisterListener(
        EventID::LoadNextLevel,
        EventDispatcher::Listener::Of("count", [this](const std::any&) { ++loadsPosted; }));
    log.Clear();
  }

  [[nodiscard]] Strings RowWords() const {
    Strings words;
    for (const auto& line : board->table.lines) {
      words.push_back(line->word);
    }
    return words;
  }

  [[nodiscard]] Strings NodeNames() const {
    Strings names;
    for (const auto& node : board->wheel.gameObject().children()) {
      names.push_back(node->name());
    }
    return names;
  }

  std::optional<BoardBuilder::Board> board;
  int loadsPosted = 0;
};

TEST_F(LevelLoaderTest, AFreshSavePlaysTheFirstLevel) {
  Start();

  board->loader.LoadLevelAgain();

  EXPECT_THAT(RowWords(), ElementsAre("CAT", "ACT"));
  EXPECT_THAT(NodeNames(), ElementsAre("Node_0_C", "Node_1_A", "Node_2_T"));
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 0);
  EXPECT_EQ(loadsPosted, 1);
}

TEST_F(LevelLoaderTest, NextSavesTheFollowingIndexBeforeBuildingIt) {
  Start(0);
  Strings rowsWhenSaved;
  // Copies the rows at the moment the new index is announced. They still read CAT, ACT there and
  // DOG, GOD after the call, which pins the order: save first, rebuild second.
  EventDispatcher::RegisterListener(
      EventID::UpdateCurrentLevel,
      EventDispatcher::Listener::Of("rows", [&](const std::any&) { rowsWhenSaved = RowWords(); }));
  board->loader.LoadLevelAgain();

  board->loader.LoadNextLevel();

  EXPECT_THAT(rowsWhenSaved, ElementsAre("CAT", "ACT"));
  EXPECT_THAT(RowWords(), ElementsAre("DOG", "GOD"));
  EXPECT_THAT(NodeNames(), ElementsAre("Node_0_D", "Node_1_O", "Node_2_G"));
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 1);
  EXPECT_EQ(loadsPosted, 2);
}

TEST_F(LevelLoaderTest, PlaysTheSavedLevel) {
  Start(2);

  board->loader.LoadLevelAgain();

  EXPECT_THAT(RowWords(), ElementsAre("SUN"));
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 2);
}

TEST_F(LevelLoaderTest, AReplayRebuildsTheLevelAndForgetsItsFoundWords) {
  Start();
  board->loader.LoadLevelAgain();
  board->table.correctWords = {"CAT"};
  // The words are the same before and after a replay, so only this reference tells a rebuilt row
  // from a reused one: it turns false once its object is destroyed. No frame runs in between, so
  // the old row must be gone when the load returns.
  const engine::Ref<engine::GameObject> oldRow = board->table.lines[0]->gameObject();

  board->loader.LoadLevelAgain();

  EXPECT_FALSE(oldRow);
  EXPECT_THAT(RowWords(), ElementsAre("CAT", "ACT"));
  EXPECT_THAT(board->table.correctWords, IsEmpty());
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 0);
  EXPECT_EQ(loadsPosted, 2);
}

TEST_F(LevelLoaderTest, ALoadHidesTheWinScreenAndDropsAWaitingOne) {
  Start();
  board->loader.LoadLevelAgain();
  board->ui.winScreen->SetActive(true);
  board->loader.LoadLevelAgain();
  EXPECT_FALSE(board->ui.winScreen->activeSelf());

  // A win, then a replay before its screen came up.
  board->table.correctWords = {"CAT", "ACT"};
  board->table.CheckWin();
  // The replay comes one second into the wait for the win screen. The two seconds after it give a
  // wait that was not dropped the time to show the screen.
  Seconds(1.0f);
  board->loader.LoadLevelAgain();
  Seconds(2.0f);
  EXPECT_FALSE(board->ui.winScreen->activeSelf());
}

// Past the last level, and a saved index that no level has, the levels start over.
struct WrapCase {
  // Becomes part of the test's name through the generator below, so it must be unique and hold no
  // spaces.
  const char* name;
  int savedIndex;
  bool next;  // LoadNextLevel, else LoadLevelAgain
  const char* logged;
};

class LevelLoaderWrapTest : public LevelLoaderTest,
                            public ::testing::WithParamInterface<WrapCase> {};

TEST_P(LevelLoaderWrapTest, LoadsTheFirstLevelAndSavesItsIndex) {
  const WrapCase& c = GetParam();
  Start(c.savedIndex);

  if (c.next) {
    // With 2 saved, the next index is 3, one past the last level, so the message names 3. A replay
    // names the saved index itself, 7 or -4.
    board->loader.LoadNextLevel();
  } else {
    board->loader.LoadLevelAgain();
  }

  EXPECT_THAT(RowWords(), ElementsAre("CAT", "ACT"));
  EXPECT_THAT(NodeNames(), ElementsAre("Node_0_C", "Node_1_A", "Node_2_T"));
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 0);
  EXPECT_EQ(loadsPosted, 1);
  EXPECT_THAT(log.Texts(engine::LogLevel::Info), ::testing::Contains(c.logged));
  EXPECT_EQ(log.Count(c.logged), 1);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelLoaderWrapTest,
    ::testing::Values(WrapCase{"NextOnTheLastLevel", 2, true,
                               "No level at index 3, the levels wrap around to index 0"},
                      WrapCase{"SavedPastTheEnd", 7, false,
                               "No level at index 7, the levels wrap around to index 0"},
                      WrapCase{"SavedBelowZero", -4, false,
                               "No level at index -4, the levels wrap around to index 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Start without an argument writes no index, so the second board plays what the first load saved.
// Start also clears the log, so the message could reappear only if the second load had to wrap
// again. As a TEST_F on the parameterised fixture, this runs once and must not call GetParam.
TEST_F(LevelLoaderWrapTest, TheWrappedIndexIsWhatARestartPlays) {
  Start(7);
  board->loader.LoadLevelAgain();

  Start();
  board->loader.LoadLevelAgain();

  EXPECT_THAT(RowWords(), ElementsAre("CAT", "ACT"));
  EXPECT_FALSE(log.Contains("No level at index 7, the levels wrap around to index 0"));
}

}  // namespace
