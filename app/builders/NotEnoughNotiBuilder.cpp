/*
 * Builds a notice with a fixed text and leaves it inactive. The controller sits on the notice and
 * is also given that object as the one to show, so it can be reached through the returned Parts
 * while the notice is hidden.
 */
#include "builders/NotEnoughNotiBuilder.h"

#include "SceneKit.h"
#include "SceneStyle.h"
#include "UI/NotEnoughNotiController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;
using engine::UiPlace;

// A dark band over the middle of the board that lets the pointer through.
NotEnoughNotiBuilder::Parts NotEnoughNotiBuilder::Build(engine::Transform& canvas) {
  engine::Image& band = UiKit::MakeImage(canvas, "NotEnoughNoti",
                                         {.position = {0.0f, 60.0f}, .size = {680.0f, 150.0f}},
                                         {.sprite = SceneKit::LoadSprite("button"),
                                          .color = engine::Color::Black().WithAlpha(0.78f),
                                          .raycastTarget = false});
  // The label fills the band and, like it, is no raycast target; if either were one, the notice
  // would catch clicks meant for the board while it shows.
  UiKit::MakeLabel(band.transform(), "NotEnoughText", UiPlace::Fill(),
                   {.text = "Not enough coins",
                    .fontSize = style::kBodyFont,
                    .alignment = engine::Alignment::MiddleCenter,
                    .bold = true,
                    .raycastTarget = false});
  auto& controller = band.gameObject().AddComponent<NotEnoughNotiController>();
  controller.NotEnoughNoti = band.gameObject();
  // Comes last, once the label and the controller's reference are in place.
  band.gameObject().SetActive(false);
  return {.controller = controller};
}
