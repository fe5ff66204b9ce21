/*
 * Builds a plain rectangle hung from the top edge and puts two centred labels in it, the game's
 * name and the tagline. Neither label is a raycast target and the rectangle has no picture.
 */
#include "builders/HomeTitleBuilder.h"

#include "SceneStyle.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::Alignment;
using engine::UiKit;
using engine::UiPlace;

HomeTitleBuilder::Parts HomeTitleBuilder::Build(engine::Transform& safeArea) {
  engine::RectTransform& title = UiKit::MakeRect(
      safeArea, "Title",
      {.anchors = UiPlace::Anchors::Top(), .position = {0.0f, -380.0f}, .size = {1000.0f, 400.0f}});
  // Measured from the rectangle's middle, the name's box spans y -40 to 120 and the tagline's -130
  // to -50, a gap of 10 units. Both stay inside the rectangle's 200 units each way.
  UiKit::MakeLabel(title, "TitleText", {.position = {0.0f, 40.0f}, .size = {1000.0f, 160.0f}},
                   {.text = "Word Wheel",
                    .fontSize = style::kTitleFont,
                    .alignment = Alignment::MiddleCenter,
                    .font = style::kDisplayFont,
                    .raycastTarget = false});
  UiKit::MakeLabel(title, "Tagline", {.position = {0.0f, -90.0f}, .size = {1000.0f, 80.0f}},
                   {.text = "Connect the letters, fill the table",
                    .fontSize = style::kCaptionFont,
                    .color = style::kFaintText,
                    .alignment = Alignment::MiddleCenter,
                    .raycastTarget = false});
  return {.title = title};
}
