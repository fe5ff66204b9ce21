#include "builders/HomePanelBuilder.h"

#include "SceneKit.h"
#include "SceneStyle.h"
#include "Skins.h"
#include "UI/BackGroundController.h"
#include "UI/HomeUI.h"
#include "UI/LevelBox.h"
#include "builders/HomeTitleBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;
using engine::UiPlace;

namespace {

constexpr engine::Vector2 kLevelPill{280.0f, 110.0f};

}  // namespace

HomePanelBuilder::Parts HomePanelBuilder::Build(engine::Transform& safeArea, LevelLoader& loader) {
  // The backdrop's own picture hides the board until Play, and takes the clicks meant for it.
  // It shows the skin in use, as the board behind it does.
  engine::Image& backdrop = UiKit::MakeImage(safeArea, "HomePanel", UiPlace::Fill(),
                                             {.sprite = SceneKit::LoadSprite(skins::Picture(0))});
  auto& skin = backdrop.gameObject().AddComponent<BackGroundController>();
  skin.backgroundImage = backdrop;
  skin.backgroundSprites = skins::Pictures();
  engine::Transform& panel = backdrop.transform();
  // A shade over the picture keeps the white title readable over the brightest skins.
  UiKit::MakeImage(panel, "Shade", UiPlace::Fill(),
                   {.color = style::kShade, .raycastTarget = false});
  HomeTitleBuilder::Build(panel);

  // The level that Play starts, over the button.
  engine::Image& level =
      UiKit::MakeImage(panel, "HomeLevel", {.position = {0.0f, -110.0f}, .size = kLevelPill},
                       SceneKit::Decoration(SceneKit::PillSprite(kLevelPill), style::kPill));
  level.gameObject().AddComponent<LevelBox>().levelText =
      UiKit::MakeLabel(level.transform(), "HomeLevelText", UiPlace::Fill(),
                       {.text = "LEVEL 1",
                        .fontSize = style::kBarFont,
                        .alignment = engine::Alignment::MiddleCenter,
                        .font = style::kDisplayFont,
                        .raycastTarget = false});
  engine::Button& play = SceneKit::MakePillButton(
      panel, "PlayButton", {.position = {0.0f, -300.0f}, .size = {560.0f, 170.0f}}, style::kGold,
      {.text = "PLAY", .color = style::kInk, .icon = "icon_play", .fontSize = 84.0f});

  auto& home = panel.gameObject().AddComponent<HomeUI>();
  home.playButton = play;
  home.levelLoader = loader;
  return {.home = home, .panel = panel.gameObject(), .playButton = play};
}
