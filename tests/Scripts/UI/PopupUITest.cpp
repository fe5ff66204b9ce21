#include "UI/PopupUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiKit.h"
#include "support/PopupLogLines.h"
#include "support/EventBusFixture.h"
#include "support/ScreensBuilder.h"

using engine::GameObject;
using engine::UiKit;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using popup_log::kHome;
using popup_log::kInGame;
using popup_log::kMusicBack;
using popup_log::kOpened;
using popup_log::kUnblock;

constexpr const char* kShowLine = "show popup Popup";
constexpr const char* kBlock = "post event BlockInput with param: True";
constexpr const char* kClose = "close button";

// Frames of a hundredth of a second: 0.5 s is fifty of them. An animation started between
// frames, as a test starts it, stands at its start in the next frame and runs from the one
// after, so it ends with the 51st.
constexpr float kTick = 0.01f;
constexpr int kAnimationTicks = 51;

class PopupUITest : public EventBusFixture {
 protected:
  // A hidden popup with its panel and, unless told otherwise, its close button.
  void LoadPopup(bool homeShown, bool withCloseButton = true) {
    LoadTestScene([=] {
      ScreensBuilder::MakeUIController(homeShown);
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      GameObject& popup = UiKit::MakeRect(canvas.transform(), "Popup", {}).gameObject();
      auto& ui = popup.AddComponent<PopupUI>();
      ui.mainUI = UiKit::MakeRect(popup.transform(), "Panel", {}).transform();
      if (withCloseButton) {
        ui.closeButton = UiKit::MakeButton(ui.mainUI->transform(), "Close", {});
      }
      popup.SetActive(false);
    });
    Frames(1);
    popup = scene().FindObject("Popup", true);
    log.Clear();
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      engine().Step(kTick);
    }
  }

  float PanelScale() { return popup->GetComponent<PopupUI>()->mainUI->localScale().x; }
  void ClickClose() { popup->GetComponent<PopupUI>()->closeButton->Click(); }

  engine::Ref<GameObject> popup;
};

TEST_F(PopupUITest, OpensWithABounceAndThenAsksForTheHomeVolume) {
  LoadPopup(false);
  popup->SetActive(true);
  EXPECT_THAT(log.Texts(), ElementsAre(kShowLine, kBlock));
  EXPECT_EQ(PanelScale(), 0.0f);
  float largest = 0.0f;
  for (int tick = 0; tick < kAnimationTicks; ++tick) {
    Ticks(1);
    largest = std::max(largest, PanelScale());
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
  EXPECT_THAT(log.Texts(), ElementsAre(kShowLine, kBlock, kOpened, kHome));
}

TEST_F(PopupUITest, ClosingDuringPlayShrinksHidesAndGivesTheMusicBack) {
  LoadPopup(false);
  popup->SetActive(true);
  Ticks(60);
  log.Clear();
  ClickClose();
  EXPECT_EQ(PanelScale(), 1.0f);
  Ticks(5);
  EXPECT_GT(PanelScale(), 1.0f);  // the backward swing before it goes
  Ticks(kAnimationTicks - 6);
  EXPECT_TRUE(popup->activeSelf());
  Ticks(1);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_THAT(log.Texts(), ElementsAre(kClose, kUnblock, kMusicBack, kInGame));
}

TEST_F(PopupUITest, ClosingOverTheHomePanelLeavesTheMusicAlone) {
  LoadPopup(true);
  popup->SetActive(true);
  Ticks(60);
  log.Clear();
  ClickClose();
  Ticks(kAnimationTicks);
  EXPECT_THAT(log.Texts(), ElementsAre(kClose, kUnblock));
}

TEST_F(PopupUITest, ASecondCloseWhileClosingIsIgnored) {
  LoadPopup(false);
  popup->SetActive(true);
  Ticks(60);
  log.Clear();
  ClickClose();
  Ticks(10);
  ClickClose();
  Ticks(kAnimationTicks - 10);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_THAT(log.Texts(), ElementsAre(kClose, kClose, kUnblock, kMusicBack, kInGame));
}

TEST_F(PopupUITest, ShownAgainItOpensFromNothingAndClosesAgain) {
  LoadPopup(false);
  popup->SetActive(true);
  Ticks(60);
  ClickClose();
  Ticks(60);
  popup->SetActive(true);
  EXPECT_EQ(PanelScale(), 0.0f);
  Ticks(60);
  ClickClose();
  Ticks(60);
  EXPECT_FALSE(popup->activeSelf());
}

// Both animations run: the opening one ends first and asks for the home volume, the closing
// one ends 0.2 s later and gives the in-game volume back.
TEST_F(PopupUITest, ACloseWhileOpeningIsTakenAtOnce) {
  LoadPopup(false);
  popup->SetActive(true);
  Ticks(20);
  ClickClose();
  Ticks(kAnimationTicks - 1);
  EXPECT_TRUE(popup->activeSelf());
  Ticks(1);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_THAT(log.Texts(), ElementsAre(kShowLine, kBlock, kClose, kOpened, kHome, kUnblock,
                                       kMusicBack, kInGame));
}

// Hidden while it opens, the popup must not ask for the home volume after the hide asked
// for the in-game one.
TEST_F(PopupUITest, HiddenWhileOpeningItNeverAsksForTheHomeVolume) {
  LoadPopup(false);
  popup->SetActive(true);
  Ticks(20);
  popup->SetActive(false);
  Ticks(60);
  EXPECT_THAT(log.Texts(), ElementsAre(kShowLine, kBlock, kUnblock, kMusicBack, kInGame));
}

// As when the game ends: the scene's objects go one by one, the home panel first.
TEST_F(PopupUITest, HiddenAfterTheHomePanelIsGoneItMovesNoMusicAndFailsNothing) {
  LoadPopup(false);
  popup->SetActive(true);
  Ticks(kAnimationTicks);
  log.Clear();
  GameObject::DestroyImmediate(*scene().FindObject("HomePanel", true));
  popup->SetActive(false);
  EXPECT_THAT(log.Texts(), ElementsAre(kUnblock));
}

TEST_F(PopupUITest, WithoutACloseButtonItSaysSoWhenItStarts) {
  LoadPopup(false, false);
  popup->SetActive(true);
  Frames(1);
  EXPECT_THAT(log.Texts(), ElementsAre(kShowLine, kBlock, "no close button"));
}

}  // namespace
