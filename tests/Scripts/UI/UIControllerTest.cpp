/*
 * Checks the delayed win screen, the delay routine and the home panel's flag. Each test calls the
 * controller, steps game time around the 1.5 s delay and reads the screen's active flag. A probe
 * on the screen writes to a shared journal, which reveals repeated shows or hides that the flag
 * alone would not.
 */
#include "UI/UIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LifecycleProbe.h"

namespace {

int Count(const Journal& journal, const std::string& line) {
  return static_cast<int>(std::count(journal->begin(), journal->end(), line));
}

using engine::GameObject;

class UIControllerTest : public EngineFixture {
 protected:
  void SetUp() override {
    LoadTestScene([this] {
      ui = &GameObject::Create("UIController").AddComponent<UIController>();
      GameObject& win = GameObject::Create("WinScreen");
      win.AddComponent<LifecycleProbe>(journal);
      win.SetActive(false);
      ui->winScreen = win;
      GameObject& home = GameObject::Create("HomePanel");
      ui->homePanel = home;
    });
    // Drops the lines that building and hiding the screen left, so that the counts start from
    // zero.
    journal->clear();
  }

  [[nodiscard]] bool Shows() const { return ui->winScreen->activeSelf(); }

  UIController* ui = nullptr;
  Journal journal = MakeJournal();
};

TEST_F(UIControllerTest, ShowsTheWinScreenOneAndAHalfSecondsLater) {
  ui->ActiveWinScreen(true);
  Seconds(1.48f);
  EXPECT_FALSE(Shows());
  Seconds(0.04f);
  EXPECT_TRUE(Shows());
}

TEST_F(UIControllerTest, ASecondRequestFindsTheScreenUpAndChangesNothing) {
  ui->ActiveWinScreen(true);
  Seconds(0.3f);
  ui->ActiveWinScreen(true);
  // The requests fall due at 1.5 s and 1.8 s; this check stands at 1.52 s and the next at 1.82 s,
  // one after each.
  Seconds(1.22f);
  EXPECT_TRUE(Shows());
  Seconds(0.3f);
  EXPECT_TRUE(Shows());
  EXPECT_EQ(Count(journal, "WinScreen.Show"), 1);
}

TEST_F(UIControllerTest, HidingAHiddenScreenRunsNoHiddenStep) {
  ui->ActiveWinScreen(false);
  EXPECT_FALSE(Shows());
  EXPECT_EQ(Count(journal, "WinScreen.Hide"), 0);
}

TEST_F(UIControllerTest, HidesAtOnce) {
  ui->winScreen->SetActive(true);
  ui->ActiveWinScreen(false);
  EXPECT_FALSE(Shows());
}

// A level loaded again before a win's screen came up must not get that screen.
TEST_F(UIControllerTest, HidingDropsEveryShowStillWaiting) {
  ui->ActiveWinScreen(true);
  Seconds(0.5f);
  ui->ActiveWinScreen(true);
  Seconds(0.5f);
  ui->ActiveWinScreen(false);
  // The two shows were due at 1.5 s and 2.0 s and the hide came at 1.0 s, so by 4.0 s either of
  // them would have appeared.
  Seconds(3.0f);
  EXPECT_FALSE(Shows());

  // Dropping the waiting shows must not block later ones: a new request still works after its full
  // delay.
  ui->ActiveWinScreen(true);
  Seconds(1.52f);
  EXPECT_TRUE(Shows());
}

TEST_F(UIControllerTest, ADelayWithoutAnActionJustEnds) {
  // The empty braces pass an empty function, which the routine has to test for before calling; it
  // must end without logging an error.
  const engine::RoutineHandle routine = ui->StartRoutine(ui->DelayToCallFunction(0.5f, {}));
  EXPECT_TRUE(engine().Routines().IsRunning(routine));
  Seconds(0.52f);
  EXPECT_FALSE(engine().Routines().IsRunning(routine));
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(UIControllerTest, TellsAndSetsTheHomePanelsOwnFlag) {
  ui->ActiveHomePanel(false);
  EXPECT_FALSE(ui->IsActiveHomePanel());
  ui->ActiveHomePanel(true);
  EXPECT_TRUE(ui->IsActiveHomePanel());
}

}  // namespace
