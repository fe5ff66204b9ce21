/*
 * Shows and hides a popup and compares the full log with the expected events, in order. A popup
 * posts once when it is shown and, the first time only, again after a short delay, if it is still
 * visible by then.
 */
#include "PopupBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "support/EventBusFixture.h"

using ::testing::ElementsAre;

namespace {

constexpr const char* kShown = "post event DeactiveSelectTile with param: True";
constexpr const char* kHidden = "post event DeactiveSelectTile with param: False";

class PopupBaseTest : public EventBusFixture {
 protected:
  void SetUp() override {
    LoadTestScene([] { engine::GameObject::Create("Popup").AddComponent<PopupBase>(); });
    popup = scene().FindObject("Popup");
  }

  engine::Ref<engine::GameObject> popup;
};

TEST_F(PopupBaseTest, AnnouncesItsFirstShowingTwice) {
  EXPECT_THAT(log.Texts(), ElementsAre(kShown));
  Seconds(0.2f);
  EXPECT_THAT(log.Texts(), ElementsAre(kShown, kShown));
}

TEST_F(PopupBaseTest, HiddenBeforeTheCheckItAnnouncesOnlyTheHiding) {
  Frames(1);
  // Hidden after one frame, before the delayed check is due, so that check must not post a second
  // showing.
  popup->SetActive(false);
  Seconds(0.2f);
  EXPECT_THAT(log.Texts(), ElementsAre(kShown, kHidden));
}

TEST_F(PopupBaseTest, AnnouncesEveryLaterShowingOnce) {
  Seconds(0.2f);
  // Drops the two lines of the first showing, leaving only what the later hide and show add.
  log.Clear();
  popup->SetActive(false);
  popup->SetActive(true);
  Seconds(0.2f);
  EXPECT_THAT(log.Texts(), ElementsAre(kHidden, kShown));
}

}  // namespace
