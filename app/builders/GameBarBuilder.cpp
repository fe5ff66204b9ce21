/*
 * Builds the two items at the left of the top bar, a round pause button and a pill with the
 * level's label, and returns references to both. Their offsets run right and down from the safe
 * area's top-left corner. The button gets no click handler here, so one has to be attached through
 * the returned Parts.
 */
#include "builders/GameBarBuilder.h"

#include "SceneKit.h"
#include "SceneStyle.h"
#include "UI/LevelBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;
using engine::UiPlace;

namespace {

constexpr UiPlace::Anchors kTopLeft = UiPlace::Anchors::At({0.0f, 1.0f});
constexpr engine::Vector2 kLevelPill{280.0f, 110.0f};

}  // namespace

GameBarBuilder::Parts GameBarBuilder::Build(engine::Transform& safeArea) {
  engine::Button& pause = SceneKit::MakeButton(
      safeArea, "PauseButton",
      {.anchors = kTopLeft, .position = {100.0f, -110.0f}, .size = {130.0f, 130.0f}},
      {.sprite = SceneKit::LoadSprite("circle"), .color = style::kPill});
  UiKit::MakeImage(pause.transform(), "Icon", {.size = {72.0f, 72.0f}},
                   SceneKit::Decoration("icon_pause"));

  // The button spans x 35 to 165 and the pill 185 to 465 (325 less and plus 140), which leaves 20
  // units between them. kLevelPill sets the size and also picks the sprite, so the two stay in
  // step.
  engine::Image& pill =
      UiKit::MakeImage(safeArea, "LevelBox",
                       {.anchors = kTopLeft, .position = {325.0f, -110.0f}, .size = kLevelPill},
                       SceneKit::Decoration(SceneKit::PillSprite(kLevelPill), style::kPill));
  engine::Label& text = UiKit::MakeLabel(pill.transform(), "LevelText", UiPlace::Fill(),
                                         {.text = "LEVEL 1",
                                          .fontSize = style::kBarFont,
                                          .alignment = engine::Alignment::MiddleCenter,
                                          .font = style::kDisplayFont,
                                          .raycastTarget = false});
  auto& levelBox = pill.gameObject().AddComponent<LevelBox>();
  levelBox.levelText = text;
  return {.pauseButton = pause, .levelBox = levelBox};
}
