/*
 * Builds the coin pill with its coin and total, then the shop button beside it, both placed from
 * the safe area's top right corner. The total's label is handed to a CoinBox on the pill. The
 * coin's transform and the shop button go back to the caller, which aims the won coins at the one
 * and attaches the opening of the shop to the other.
 */
#include "builders/CoinBarBuilder.h"

#include "SceneKit.h"
#include "SceneStyle.h"
#include "UI/CoinBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;
using engine::UiPlace;

namespace {

// Also picks the picture, "pill_240x110", so a change here needs a pill drawn at the new size.
constexpr engine::Vector2 kCoinPill{240.0f, 110.0f};

}  // namespace

CoinBarBuilder::Parts CoinBarBuilder::Build(engine::Transform& safeArea) {
  engine::Image& pill = UiKit::MakeImage(
      safeArea, "CoinBox",
      {.anchors = UiPlace::Anchors::TopRight(), .position = {-460.0f, -110.0f}, .size = kCoinPill},
      SceneKit::Decoration(SceneKit::PillSprite(kCoinPill), style::kPill));
  // The coin sits in the pill's left end, the total fills the rest.
  engine::Image& coin = UiKit::MakeImage(pill.transform(), "CoinIcon",
                                         {.position = {-65.0f, 0.0f}, .size = {100.0f, 100.0f}},
                                         SceneKit::Decoration("coin"));
  engine::Label& total = UiKit::MakeLabel(pill.transform(), "CoinText",
                                          {.position = {50.0f, 0.0f}, .size = {140.0f, 110.0f}},
                                          {.text = "0",
                                           .fontSize = style::kBarFont,
                                           .alignment = engine::Alignment::MiddleCenter,
                                           .font = style::kDisplayFont,
                                           .raycastTarget = false});
  auto& coinBox = pill.gameObject().AddComponent<CoinBox>();
  coinBox.diamondText = total;

  // The button spans 320 to 190 units left of the corner and the pill 580 to 340, which leaves 20
  // between them; moving or widening either one has to keep that gap.
  engine::Button& shop =
      SceneKit::MakeButton(safeArea, "ShopButton",
                           {.anchors = UiPlace::Anchors::TopRight(),
                            .position = {-255.0f, -110.0f},
                            .size = {130.0f, 130.0f}},
                           {.sprite = SceneKit::LoadSprite("circle"), .color = style::kPill});
  UiKit::MakeImage(shop.transform(), "Icon", {.size = {76.0f, 76.0f}},
                   SceneKit::Decoration("icon_shop"));
  return {.coinBox = coinBox, .coinIcon = coin.transform(), .shopButton = shop};
}
