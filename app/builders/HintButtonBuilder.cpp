#include "builders/HintButtonBuilder.h"

#include "GamePlay/HintController.h"
#include "SceneKit.h"
#include "SceneStyle.h"
#include "platform/core/BoundMethod.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;
using engine::UiPlace;

namespace {

// Right of the wheel, by its lower edge, in canvas units from the middle of the screen.
constexpr engine::Vector2 kPosition{420.0f, -800.0f};
constexpr engine::Vector2 kSize{160.0f, 160.0f};

}  // namespace

HintButtonBuilder::Parts HintButtonBuilder::Build(engine::Transform& safeArea,
                                                  HintController& hints) {
  engine::Button& button =
      SceneKit::MakeButton(safeArea, "HintButton", {.position = kPosition, .size = kSize},
                           {.sprite = SceneKit::LoadSprite("circle"), .color = style::kGold});
  UiKit::MakeLabel(button.transform(), "HintLabel", UiPlace::Fill(),
                   {.text = "?",
                    .fontSize = style::kLetterFont,
                    .color = style::kInk,
                    .alignment = engine::Alignment::MiddleCenter,
                    .bold = true,
                    .font = style::kDisplayFont,
                    .raycastTarget = false});
  button.onClick.AddPersistent(engine::Bind(&hints, &HintController::ShowHint));
  return {.button = button};
}
