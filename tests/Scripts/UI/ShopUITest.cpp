/*
 * Checks which music volume the shop panel asks for when it is shown and hidden. The fixture
 * builds the panel hidden next to a home panel that is either up or down, and the tests toggle the
 * shop and compare the whole log. Hiding gives the in-game volume back only if the home panel
 * exists and is down.
 */
#include "UI/ShopUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/PopupLogLines.h"
#include "support/EventBusFixture.h"
#include "support/ScreensBuilder.h"

using ::testing::ElementsAre;

namespace {

using popup_log::kHome;
using popup_log::kInGame;

class ShopUITest : public EventBusFixture {
 protected:
  void LoadShop(bool homeShown) {
    LoadTestScene([this, homeShown] {
      homePanel = &ScreensBuilder::MakeUIController(homeShown).homePanel;
      engine::GameObject& shop = engine::GameObject::Create("ShopPanel");
      shop.AddComponent<ShopUI>();
      shop.SetActive(false);
      panel = &shop;
    });
    Frames(1);
    // Building the scene may log lines of its own, and the tests match the log exactly.
    log.Clear();
  }

  engine::GameObject* panel = nullptr;
  engine::GameObject* homePanel = nullptr;
};

TEST_F(ShopUITest, DuringPlayItHoldsTheHomeVolumeWhileShown) {
  LoadShop(false);
  panel->SetActive(true);
  EXPECT_THAT(log.Texts(), ElementsAre(kHome));
  panel->SetActive(false);
  EXPECT_THAT(log.Texts(), ElementsAre(kHome, kInGame));
}

TEST_F(ShopUITest, OverTheHomePanelTheMusicStaysAtTheHomeVolume) {
  LoadShop(true);
  panel->SetActive(true);
  panel->SetActive(false);
  EXPECT_THAT(log.Texts(), ElementsAre(kHome));
}

// As when the game ends: the scene's objects go one by one, the home panel first.
TEST_F(ShopUITest, HiddenAfterTheHomePanelIsGoneItMovesNoMusicAndFailsNothing) {
  LoadShop(false);
  panel->SetActive(true);
  engine::Object::DestroyImmediate(*homePanel);
  // The home panel was down, so without its destruction this hide would have added the in-game
  // line.
  panel->SetActive(false);
  EXPECT_THAT(log.Texts(), ElementsAre(kHome));
}

}  // namespace
