/*
 * Builds the panel that shows a hint and the controller behind it, then links both with the table.
 * The controller receives the table, the level data and the box, and the table receives the
 * controller in return. The table and the level data must therefore exist before the call.
 */
#include "builders/HintBoxBuilder.h"

#include "GamePlay/HintBox.h"
#include "GamePlay/HintController.h"
#include "SceneKit.h"
#include "SceneStyle.h"
#include "WordsTable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;
using engine::UiPlace;

namespace {

// Just under the table's band, above the strip, in canvas units from the middle of the screen.
constexpr engine::Vector2 kPosition{0.0f, -140.0f};
constexpr engine::Vector2 kSize{1000.0f, 68.0f};
// The text keeps clear of the round ends.
constexpr engine::Vector2 kTextInset{80.0f, 2.0f};

}  // namespace

HintBoxBuilder::Parts HintBoxBuilder::Build(engine::Transform& safeArea, WordsTable& table,
                                            LevelDataManager& levels) {
  engine::Image& panel =
      UiKit::MakeImage(safeArea, "HintBox", {.position = kPosition, .size = kSize},
                       {.sprite = SceneKit::LoadSprite(SceneKit::PillSprite(kSize)),
                        .color = style::kDialogBody.WithAlpha(0.92f),
                        .raycastTarget = false});
  auto& box = panel.gameObject().AddComponent<HintBox>();
  // With stretched anchors the size is a difference from the panel's own: -80 by -2 makes the
  // label 920 by 66. That is 40 units in at each side, past the pill's round ends, whose radius is
  // half its height, 34.
  box.hintText =
      UiKit::MakeLabel(panel.transform(), "HintText",
                       {.anchors = UiPlace::Anchors::Stretch(), .size = kTextInset * -1.0f},
                       {.fontSize = style::kHintFont,
                        .color = style::kInk,
                        .alignment = engine::Alignment::MiddleCenter,
                        .raycastTarget = false});
  box.hintText->wordWrap = true;
  panel.gameObject().SetActive(false);

  // The controller sits on an object of its own, so switching the panel off does not switch the
  // controller off with it.
  auto& controller = engine::GameObject::Create("HintController").AddComponent<HintController>();
  controller.wordsTable = table;
  controller.levelDataManager = levels;
  controller.hintBox = box;
  table.hintController = controller;
  return {.box = box, .controller = controller};
}
