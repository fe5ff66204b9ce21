/*
 * Presses Play on the home panel over a board of two levels and checks that the current level is
 * built, the panel hidden and the events posted in the right order. The second test leaves a level
 * half done, returns to the panel and presses Play again, which must rebuild that level and not
 * move to another.
 */
#include "UI/HomeUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Data/SessionPref.h"
#include "WordsTable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "support/BoardBuilder.h"
#include "support/EventBusFixture.h"

namespace {

using engine::GameObject;

class HomeUITest : public EventBusFixture {
 protected:
  void SetUp() override {
    LoadTestScene([this] {
      board.emplace(BoardBuilder::MakeBoard(
          BoardBuilder::LevelFile({{{"C", "A", "T"}, {"CAT", "ACT"}}, {{"D", "O"}, {"DO"}}})));
      GameObject& panel = GameObject::Create("HomePanel");
      auto& button =
          GameObject::Create("PlayButton", &panel.transform()).AddComponent<engine::Button>();
      home = &panel.AddComponent<HomeUI>();
      home->playButton = button;
      home->levelLoader = board->loader;
    });
    Frames(1);
    // Drops what loading and starting logged, so the first test sees only the events of the click.
    log.Clear();
  }

  // Empty until the scene is being loaded, because the board's objects can be made only then.
  std::optional<BoardBuilder::Board> board;
  HomeUI* home = nullptr;
};

TEST_F(HomeUITest, PlayBuildsTheCurrentLevelHidesThePanelAndThenTurnsTheMusicUp) {
  home->playButton->Click();

  ASSERT_EQ(board->table.lines.size(), 2u);
  EXPECT_EQ(board->table.lines[0]->word, "CAT");
  EXPECT_FALSE(home->gameObject().activeSelf());
  // Keeps only the event lines, so other messages in the log cannot upset the exact comparison
  // below.
  const std::vector<std::string> posts = [&] {
    std::vector<std::string> found;
    for (const std::string& line : log.Texts()) {
      if (line.rfind("post event ", 0) == 0) {
        found.push_back(line);
      }
    }
    return found;
  }();
  EXPECT_THAT(posts,
              ::testing::ElementsAre("post event UpdateCurrentLevel with param: null",
                                     "post event LoadNextLevel with param: null",
                                     "post event OnChangeMusicVolumeInGame with param: null"));
}

TEST_F(HomeUITest, PlayAfterComingHomeRebuildsTheLevelInProgress) {
  home->playButton->Click();
  // Moves from the first level to the second, whose only word is DO, then marks that word found to
  // stand for progress made before going home.
  board->loader.LoadNextLevel();
  board->table.correctWords = {"DO"};
  home->gameObject().SetActive(true);

  home->playButton->Click();

  EXPECT_EQ(board->table.lines[0]->word, "DO");
  // The rebuild starts the level afresh, so the found word is forgotten.
  EXPECT_TRUE(board->table.correctWords.empty());
  // The saved level counts from 0, so 1 is the second level: Play has not advanced it.
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 1);
}

}  // namespace
