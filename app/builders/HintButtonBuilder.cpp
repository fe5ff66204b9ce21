/*
 * Builds a round gold button with a lamp of decorations on it: an icon, and a price tag holding a
 * coin and a number. The click logic lives in the HintButton component, which is added last and
 * receives the button, the hint controller and the price. The hint controller must therefore be
 * built first.
 */
#include "builders/HintButtonBuilder.h"

#include "GamePlay/HintController.h"
#include "SceneKit.h"
#include "SceneStyle.h"
#include "UI/HintButton.h"
#include "platform/core/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;

namespace {

// Right of the wheel, by its lower edge, in canvas units from the middle of the screen.
constexpr engine::Vector2 kPosition{420.0f, -800.0f};
constexpr engine::Vector2 kSize{160.0f, 160.0f};
// Both the number on the tag and the price given to the component come from here, so what is shown
// and what is set cannot differ. The label is written once, at build time.
constexpr int kPriceHint = 25;
constexpr engine::Vector2 kTagSize{130.0f, 56.0f};

}  // namespace

HintButtonBuilder::Parts HintButtonBuilder::Build(engine::Transform& safeArea,
                                                  HintController& hints) {
  engine::Button& button =
      SceneKit::MakeButton(safeArea, "HintButton", {.position = kPosition, .size = kSize},
                           {.sprite = SceneKit::LoadSprite("circle"), .color = style::kGold});
  // Raised by 8, the icon ends 42 units below the button's centre. The tag starts at 44 (72 less
  // half of 56) and hangs 20 units below the button's edge.
  UiKit::MakeImage(button.transform(), "Icon", {.position = {0.0f, 8.0f}, .size = {100.0f, 100.0f}},
                   SceneKit::Decoration("icon_hint", style::kInk));
  // The price on a tag across the button's foot: a coin and the number.
  engine::Image& tag = UiKit::MakeImage(
      button.transform(), "PriceTag", {.position = {0.0f, -72.0f}, .size = kTagSize},
      SceneKit::Decoration(SceneKit::PillSprite(kTagSize), style::kPill));
  UiKit::MakeImage(tag.transform(), "Coin", {.position = {-36.0f, 0.0f}, .size = {44.0f, 44.0f}},
                   SceneKit::Decoration("coin"));
  // Inside the tag, 65 units to each side of its middle, the coin spans x -58 to -14 and the
  // number's box -13 to 57, so a wider coin would run into the number.
  UiKit::MakeLabel(tag.transform(), "PriceText",
                   {.position = {22.0f, 0.0f}, .size = {70.0f, kTagSize.y}},
                   {.text = engine::Text::Of(kPriceHint),
                    .fontSize = 40.0f,
                    .alignment = engine::Alignment::MiddleCenter,
                    .font = style::kDisplayFont,
                    .raycastTarget = false});

  auto& hintButton = button.gameObject().AddComponent<HintButton>();
  hintButton.hintBtn = button;
  hintButton.hintController = hints;
  hintButton.priceHint = kPriceHint;
  return {.button = button};
}
