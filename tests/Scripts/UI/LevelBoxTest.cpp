/*
 * Checks that the level label follows the saved level. The fixture stores an index, builds a
 * canvas holding the box and its label, and runs a frame; the tests then read the text back. Later
 * redraws are driven through the event bus, whose captured log also shows the order in which lines
 * were written.
 */
#include "UI/LevelBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "support/EventBusFixture.h"

using ::testing::ElementsAre;

using engine::UiKit;

namespace {

class LevelBoxTest : public EventBusFixture {
 protected:
  void LoadBox(int savedIndex) {
    // The index has to be stored before the scene is built, so that the first frame already draws
    // from it: index 4 reads LEVEL 5.
    SessionPref::ReadData();
    SessionPref::SetCurrentLevel(savedIndex);
    LoadTestScene([] {
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      engine::Label& label = UiKit::MakeLabel(canvas.transform(), "Level", {.size = {300, 80}}, {});
      UiKit::MakeRect(canvas.transform(), "LevelBox", {.size = {300, 100}})
          .gameObject()
          .AddComponent<LevelBox>()
          .levelText = label;
    });
    Frames(1);
  }

  std::string Shown() { return scene().FindFirst<LevelBox>()->levelText->text; }
};

TEST_F(LevelBoxTest, ShowsTheSavedLevelCountedFromOne) {
  LoadBox(4);
  EXPECT_EQ(Shown(), "LEVEL 5");
  EXPECT_FALSE(log.Contains("UpdateLevelBox"));
}

TEST_F(LevelBoxTest, RedrawsOnLoadNextLevelAndLogsBeforeTheBus) {
  LoadBox(0);
  SessionPref::SetCurrentLevel(1);
  // Drops what was logged so far, because the match below is exact.
  log.Clear();
  EventDispatcher::PostEvent(EventID::LoadNextLevel);
  EXPECT_EQ(Shown(), "LEVEL 2");
  EXPECT_THAT(log.Texts(),
              ElementsAre("UpdateLevelBox", "post event LoadNextLevel with param: null"));
}

TEST_F(LevelBoxTest, DestroyedBoxStopsListening) {
  LoadBox(0);
  // The listener count is read a frame later, once the deferred destruction has run.
  engine::Object::Destroy(scene().FindFirst<LevelBox>()->gameObject());
  Frames(1);
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::LoadNextLevel), 0);
}

}  // namespace
