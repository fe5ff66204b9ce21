/*
 * Assembles one shop tile: a frame image as its root, with the picture, the price line, two
 * buttons and a tick as children. The SkinElement added to the frame receives references to the
 * picture, the buttons and the tick, along with the skin's price and id, so that it can switch
 * them later without looking them up. The two buttons and the tick share one spot and are all
 * created here; choosing between them is left to that component.
 */
#include "builders/SkinTileBuilder.h"

#include <string>

#include "SceneKit.h"
#include "SceneStyle.h"
#include "UI/SkinElement.h"
#include "platform/core/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;

namespace {

// From the tile's middle, the picture reaches from 282 down to -102, the price from -123 to -187
// and the controls from -190 to -280, all within the tile's half height of 300. Moving or
// enlarging one of them uses up these narrow gaps.
constexpr engine::Vector2 kPictureSize{216.0f, 384.0f};
constexpr float kPictureY = 90.0f;
constexpr float kPriceY = -155.0f;
constexpr float kControlY = -235.0f;
constexpr engine::Vector2 kControlSize{220.0f, 90.0f};
constexpr float kControlFont = 46.0f;

// The price with a coin before it; a skin that costs nothing says so.
void BuildPrice(engine::Transform& tile, int price) {
  if (price == 0) {
    UiKit::MakeLabel(tile, "PriceText", {.position = {0.0f, kPriceY}, .size = {260.0f, 64.0f}},
                     {.text = "FREE",
                      .fontSize = style::kCaptionFont,
                      .color = style::kInk,
                      .alignment = engine::Alignment::MiddleCenter,
                      .font = style::kDisplayFont,
                      .raycastTarget = false});
    return;
  }
  // The coin spans x from -88 to -32 and the label starts at -23. Aligning the number to the left
  // keeps it next to the coin however many digits it has.
  UiKit::MakeImage(tile, "PriceCoin", {.position = {-60.0f, kPriceY}, .size = {56.0f, 56.0f}},
                   SceneKit::Decoration("coin"));
  UiKit::MakeLabel(tile, "PriceText", {.position = {42.0f, kPriceY}, .size = {130.0f, 64.0f}},
                   {.text = engine::Text::Of(price),
                    .fontSize = style::kCaptionFont,
                    .color = style::kInk,
                    .alignment = engine::Alignment::MiddleLeft,
                    .font = style::kDisplayFont,
                    .raycastTarget = false});
}

}  // namespace

SkinElement& SkinTileBuilder::Build(engine::Transform& parent, const skins::Skin& skin,
                                    engine::Vector2 position) {
  engine::Image& frame = UiKit::MakeImage(
      parent, "Skin_" + std::to_string(skin.id), {.position = position, .size = kSize},
      SceneKit::Decoration("tile_300x600", engine::Color::White()));
  engine::Transform& tile = frame.transform();
  engine::Image& picture =
      UiKit::MakeImage(tile, "Picture", {.position = {0.0f, kPictureY}, .size = kPictureSize},
                       SceneKit::Decoration(skins::Picture(skin.id) + "_tile"));
  BuildPrice(tile, skin.price);

  auto& element = tile.gameObject().AddComponent<SkinElement>();
  element.skinBackground = frame;
  element.skinIcon = picture;
  element.buyButton = SceneKit::MakePillButton(
      tile, "BuyButton", {.position = {0.0f, kControlY}, .size = kControlSize}, style::kGold,
      {.text = "BUY", .color = style::kInk, .fontSize = kControlFont});
  element.useButton = SceneKit::MakePillButton(
      tile, "UseButton", {.position = {0.0f, kControlY}, .size = kControlSize}, style::kAccent,
      {.text = "USE", .fontSize = kControlFont});
  element.tickIcon =
      UiKit::MakeImage(tile, "Tick", {.position = {0.0f, kControlY}, .size = {96.0f, 96.0f}},
                       SceneKit::Decoration("icon_tick"));
  element.price = skin.price;
  element.skinID = skin.id;
  return element;
}
