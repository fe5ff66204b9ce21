/*
 * Checks what the pause popup's three buttons do to the popup, the board, the home panel and the
 * music. Setup builds a small scene and loads a level, each test opens the popup and clicks one
 * button, and the captured log then gives the order of the events. That order matters, because the
 * last volume request is the one that stays in force.
 */
#include "UI/PausePopup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/SessionPref.h"
#include "GamePlay/LevelLoader.h"
#include "WordsTable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiKit.h"
#include "support/PopupLogLines.h"
#include "support/EventBusFixture.h"
#include "support/ScreensBuilder.h"

using engine::GameObject;
using engine::UiKit;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

using popup_log::kHome;
using popup_log::kInGame;
using popup_log::kLevelLoaded;
using popup_log::kMusicBack;
using popup_log::kOpened;
using popup_log::kUnblock;

// The pause popup over a board whose first level is being played, one word of it found.
class PausePopupTest : public EventBusFixture {
 protected:
  void SetUp() override {
    SessionPref::ReadData();
    LoadTestScene([this] {
      home = &ScreensBuilder::MakeUIController(false).homePanel;
      // The level has two words, so marking CAT as found below leaves it unfinished.
      loader = &ScreensBuilder::MakeLevelLoader({{{"C", "A", "T"}, {"CAT", "ACT"}}});
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      GameObject& object = UiKit::MakeRect(canvas.transform(), "PausePopup", {}).gameObject();
      pause = &object.AddComponent<PausePopup>();
      engine::Transform& panel = UiKit::MakeRect(object.transform(), "Panel", {}).transform();
      pause->mainUI = panel;
      pause->HomeBtn = UiKit::MakeButton(panel, "HomeButton", {});
      pause->ReplayBtn = UiKit::MakeButton(panel, "ReplayButton", {});
      pause->ResumeBtn = UiKit::MakeButton(panel, "ResumeButton", {});
      const engine::Ref<PausePopup> self(pause);
      // Resume is wired here by hand, while the scene is being built; the fixture adds no click
      // handler for Home or Replay.
      pause->ResumeBtn->onClick.AddPersistent([self] { self->OnClickResumeBtn(); });
      object.SetActive(false);
    });
    Frames(1);
    loader->LoadLevelAgain();
    // This word tells the two outcomes apart: Home must keep it and Replay must clear it.
    loader->wordsTable->correctWords.push_back("CAT");
  }

  // Opens the popup and, unless told otherwise, lets its animation end.
  void Open(bool waitForTheAnimation = true) {
    pause->gameObject().SetActive(true);
    // The opening animation takes half a second, so 0.6 s outlasts it and 0.2 s stops in the
    // middle of it.
    Seconds(waitForTheAnimation ? 0.6f : 0.2f);
    log.Clear();
  }

  GameObject* home = nullptr;
  LevelLoader* loader = nullptr;
  PausePopup* pause = nullptr;
};

TEST_F(PausePopupTest, HomeGivesTheMusicBackThenShowsTheHomePanelAtItsVolume) {
  Open();
  pause->HomeBtn->Click();
  EXPECT_THAT(log.Texts(), ElementsAre(kUnblock, kMusicBack, kInGame, kHome));
  EXPECT_FALSE(pause->gameObject().activeSelf());
  EXPECT_TRUE(home->activeSelf());
  EXPECT_THAT(loader->wordsTable->correctWords, ElementsAre("CAT"));  // the board is kept
}

TEST_F(PausePopupTest, ReplayHidesThePopupAndStartsTheLevelOver) {
  Open();
  pause->ReplayBtn->Click();
  const std::vector<std::string> texts = log.Texts();
  // Guards the iterator arithmetic below, which needs at least three entries, and asks for a line
  // after them.
  ASSERT_GE(texts.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(texts.begin(), texts.begin() + 3),
              ElementsAre(kUnblock, kMusicBack, kInGame));
  // Only the first three lines and the last are pinned; whatever the reload logs in between is
  // left open.
  EXPECT_EQ(texts.back(), kLevelLoaded);
  EXPECT_FALSE(pause->gameObject().activeSelf());
  EXPECT_TRUE(loader->wordsTable->correctWords.empty());
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 0);
}

TEST_F(PausePopupTest, ResumeClosesWithTheAnimation) {
  Open();
  pause->ResumeBtn->Click();
  // Unlike Home and Replay, Resume leaves the popup active until its closing animation has ended.
  EXPECT_TRUE(pause->gameObject().activeSelf());
  Seconds(0.6f);
  EXPECT_FALSE(pause->gameObject().activeSelf());
  EXPECT_THAT(log.Texts(), ElementsAre(kUnblock, kMusicBack, kInGame));
}

// Home or Replay while the popup still opens: its opening must not ask for the home volume
// after they have set the music.
TEST_F(PausePopupTest, HomeWhileOpeningEndsAtTheHomeVolume) {
  Open(false);
  pause->HomeBtn->Click();
  // The opening had 0.3 s left, so a full second would bring out any late request for the volume.
  Seconds(1.0f);
  EXPECT_THAT(log.Texts(), ElementsAre(kUnblock, kMusicBack, kInGame, kHome));
}

TEST_F(PausePopupTest, ReplayWhileOpeningEndsAtTheInGameVolume) {
  Open(false);
  pause->ReplayBtn->Click();
  Seconds(1.0f);
  EXPECT_THAT(log.Texts(), Not(Contains(kOpened)));
  EXPECT_THAT(log.Texts(), Not(Contains(kHome)));
}

}  // namespace
