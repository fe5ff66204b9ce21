#include "builders/WinScreenBuilder.h"

#include "SceneStyle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;
using engine::UiPlace;

WinScreenBuilder::Parts WinScreenBuilder::Build(engine::Transform& canvas) {
  engine::Image& dim = UiKit::MakeImage(canvas, "WinScreen", UiPlace::Fill(),
                                        {.color = engine::Color::Black().WithAlpha(0.6f)});
  UiKit::MakeLabel(dim.transform(), "WinTitle",
                   {.position = {0.0f, 300.0f}, .size = {1000.0f, 200.0f}},
                   {.text = "Level complete!",
                    .fontSize = style::kTitleFont * 0.75f,
                    .color = style::kGold,
                    .alignment = engine::Alignment::MiddleCenter,
                    .bold = true,
                    .raycastTarget = false});
  dim.gameObject().SetActive(false);
  return {.screen = dim.gameObject()};
}
