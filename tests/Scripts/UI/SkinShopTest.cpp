/*
 * Checks buying and choosing skins, from the click on a tile to the saved state and back to what
 * the tiles show. The fixture prepares a save with a given number of coins and a shop of three
 * tiles, and the tests click buttons or change the save directly. They then compare the tiles as
 * words, together with the saved coins, the owned skins and the log.
 */
#include "UI/SkinShop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"
#include "UI/SkinElement.h"
#include "UI/UIController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiKit.h"
#include "support/EventBusFixture.h"
#include "support/ScreensBuilder.h"

using engine::GameObject;
using engine::UiKit;
using ::testing::ElementsAre;

namespace {

// What a tile shows, by which of its three controls is active.
std::string Shown(const SkinElement& tile) {
  // The controls are asked in a fixed order, so if two were active at once only the first would be
  // reported.
  if (tile.tickIcon->gameObject().activeSelf()) {
    return "tick";
  }
  if (tile.useButton->gameObject().activeSelf()) {
    return "use";
  }
  if (tile.buyButton->gameObject().activeSelf()) {
    return "buy";
  }
  return "none";
}

// A shop of three skins priced 0, 100 and 250, over a fresh save with `coins`.
class SkinShopTest : public EventBusFixture {
 protected:
  void LoadShop(int coins) {
    // The save is read first and the coins set after it, as reading later would replace them; both
    // come before the shop exists, so its first drawing uses them.
    SessionPref::ReadData();
    SessionPref::SetCoinRemaining(coins);
    LoadTestScene([this] {
      notice = &ScreensBuilder::MakeUIController(false).notice;
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      GameObject& panel = UiKit::MakeRect(canvas.transform(), "ShopPanel", {}).gameObject();
      shop = &panel.AddComponent<SkinShop>();
      const int prices[] = {0, 100, 250};
      for (int id = 0; id < 3; ++id) {
        GameObject& tile =
            UiKit::MakeRect(panel.transform(), "Skin_" + std::to_string(id), {}).gameObject();
        auto& element = tile.AddComponent<SkinElement>();
        element.buyButton = UiKit::MakeButton(tile.transform(), "BuyButton", {});
        element.useButton = UiKit::MakeButton(tile.transform(), "UseButton", {});
        element.tickIcon = UiKit::MakeImage(tile.transform(), "Tick", {});
        element.price = prices[id];
        // The id equals the tile's place in the list, which is what lets Tile(id) index the list
        // directly.
        element.skinID = id;
        shop->lstSkinElements.push_back(element);
      }
    });
    Frames(1);
    log.Clear();
  }

  std::vector<std::string> Tiles() {
    std::vector<std::string> shown;
    for (const auto& tile : shop->lstSkinElements) {
      shown.push_back(Shown(*tile));
    }
    return shown;
  }

  SkinElement& Tile(int id) { return *shop->lstSkinElements[id]; }

  SkinShop* shop = nullptr;
  GameObject* notice = nullptr;
};

TEST_F(SkinShopTest, AFreshSaveShowsSkinZeroInUseAndTheRestForSale) {
  LoadShop(0);
  EXPECT_THAT(Tiles(), ElementsAre("tick", "buy", "buy"));
}

TEST_F(SkinShopTest, BuyingWithExactlyThePricePutsTheSkinInUse) {
  // 250 coins against a price of 250 leave 0, so the price test has to accept equality.
  LoadShop(250);
  Tile(2).buyButton->Click();
  EXPECT_EQ(SessionPref::CoinRemaining(), 0);
  EXPECT_EQ(SessionPref::SkinID(), 2);
  EXPECT_THAT(SessionPref::LstSkinsBought(), ElementsAre(0, 2));
  // Skin 0 stays owned and falls back to its use button, while the bought skin takes the tick.
  EXPECT_THAT(Tiles(), ElementsAre("use", "buy", "tick"));
  // The coin event comes before the skin event, and the new skin id is logged between them.
  EXPECT_THAT(log.Texts(),
              ElementsAre("post event UpdateCoinRemaining with param: null", "current skin id 2",
                          "post event UpdateSkinID with param: null"));
  // Saved: the state read back from the store is the same.
  SessionPref::ReadData();
  EXPECT_EQ(SessionPref::SkinID(), 2);
  EXPECT_EQ(SessionPref::CoinRemaining(), 0);
  EXPECT_THAT(SessionPref::LstSkinsBought(), ElementsAre(0, 2));
}

TEST_F(SkinShopTest, OneCoinShortShowsTheNoticeAndChangesNothing) {
  // 99 coins against the price of 100 is the nearest amount that must be refused.
  LoadShop(99);
  Tile(1).buyButton->Click();
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_THAT(log.Texts(), ElementsAre("Not enough diamonds to buy this skin."));
  EXPECT_EQ(SessionPref::CoinRemaining(), 99);
  EXPECT_EQ(SessionPref::SkinID(), 0);
  EXPECT_THAT(Tiles(), ElementsAre("tick", "buy", "buy"));
}

TEST_F(SkinShopTest, UseSwapsTheTickBetweenOwnedSkins) {
  LoadShop(100);
  // This purchase spends all 100 coins, so the switch back to skin 0 also shows that using an
  // owned skin costs nothing.
  Tile(1).buyButton->Click();
  Tile(0).useButton->Click();
  EXPECT_EQ(SessionPref::SkinID(), 0);
  EXPECT_THAT(Tiles(), ElementsAre("tick", "use", "buy"));
}

TEST_F(SkinShopTest, AHiddenShopIsRedrawnToo) {
  LoadShop(0);
  shop->gameObject().SetActive(false);
  SessionPref::AddSkinBought(1);
  SessionPref::SetSkinID(1);
  // The post is what triggers the redraw; the shop has to keep listening while its object is
  // inactive.
  EventDispatcher::PostEvent(EventID::UpdateSkinID);
  EXPECT_THAT(Tiles(), ElementsAre("use", "tick", "buy"));
}

TEST_F(SkinShopTest, TheSkinInUseShowsItsTickEvenWhenNotOwned) {
  LoadShop(0);
  SessionPref::SetSkinID(2);
  // Setting the id posts nothing by itself here, so the shop is hidden and shown again to make it
  // redraw.
  shop->gameObject().SetActive(false);
  shop->gameObject().SetActive(true);
  EXPECT_THAT(Tiles(), ElementsAre("use", "buy", "tick"));
}

TEST_F(SkinShopTest, AStatusOutsideTheThreeHidesEveryControl) {
  LoadShop(0);
  // The tile showed its buy button before this, so "none" proves that Init switches off the old
  // control even for a value it has no control for.
  Tile(1).Init(static_cast<SkinStatus>(3));
  EXPECT_EQ(Shown(Tile(1)), "none");
}

}  // namespace
