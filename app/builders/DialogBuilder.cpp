/*
 * Builds the frame shared by dialogs: a shadow, the body over it, and a header with the title and
 * a close button. The shadow and the body are siblings under the parent, the rest hangs below the
 * body. The caller fills the returned body and attaches what closing does, as the button gets no
 * such action here.
 */
#include "builders/DialogBuilder.h"

#include "SceneKit.h"
#include "SceneStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;
using engine::UiPlace;
using engine::Vector2;

namespace {

constexpr float kShadowDrop = 16.0f;
constexpr float kShadowMargin = 40.0f;

std::string SizeName(Vector2 size) {
  return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

}  // namespace

// The size must have its own pictures: 900 x 1200 loads "dialog_shadow_900x1200",
// "dialog_900x1200" and "dialog_header_900".
DialogBuilder::Parts DialogBuilder::Build(engine::Transform& parent, const std::string& title,
                                          Vector2 size, const std::string& closeName) {
  const std::string sizeName = SizeName(size);
  // Built before the body so that it is drawn behind it. For a 900 x 1200 dialog it measures 980 x
  // 1280 and sits 16 lower, so it shows 24 above and 56 below.
  UiKit::MakeImage(
      parent, title + "Shadow",
      {.position = {0.0f, -kShadowDrop},
       .size = {size.x + 2 * kShadowMargin, size.y + 2 * kShadowMargin}},
      SceneKit::Decoration("dialog_shadow_" + sizeName, engine::Color::Black().WithAlpha(0.45f)));
  engine::Transform& dialog =
      UiKit::MakeImage(
          parent, "Dialog", {.size = size},
          {.sprite = SceneKit::LoadSprite("dialog_" + sizeName), .color = style::kDialogBody})
          .transform();
  // Half the height difference puts the header's top edge flush with the body's.
  engine::Transform& header =
      UiKit::MakeImage(
          dialog, "Header",
          {.position = {0.0f, (size.y - kHeaderHeight) * 0.5f}, .size = {size.x, kHeaderHeight}},
          {.sprite =
               SceneKit::LoadSprite("dialog_header_" + std::to_string(static_cast<int>(size.x))),
           .color = style::kAccent})
          .transform();
  UiKit::MakeLabel(header, "Title", {.size = {size.x - 260.0f, kHeaderHeight}},
                   {.text = title,
                    .fontSize = style::kDialogTitleFont,
                    .alignment = engine::Alignment::MiddleCenter,
                    .font = style::kDisplayFont,
                    .raycastTarget = false});
  // The centre lies 100 in from the right edge, so the 112 wide button keeps 44 clear of it at
  // every dialog width.
  engine::Button& close = SceneKit::MakeButton(
      header, closeName, {.position = {size.x * 0.5f - 100.0f, 0.0f}, .size = {112.0f, 112.0f}},
      {.sprite = SceneKit::LoadSprite("circle"), .color = style::kVeil});
  UiKit::MakeImage(close.transform(), "Icon", {.size = {64.0f, 64.0f}},
                   SceneKit::Decoration("icon_close"));
  return {.dialog = dialog, .closeButton = close};
}
