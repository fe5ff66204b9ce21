#include "builders/HomePanelBuilder.h"

#include "SceneKit.h"
#include "SceneStyle.h"
#include "UI/HomeUI.h"
#include "builders/HomeTitleBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;
using engine::UiPlace;

HomePanelBuilder::Parts HomePanelBuilder::Build(engine::Transform& safeArea, LevelLoader& loader) {
  // The backdrop's own picture hides the board until Play, and takes the clicks meant for it.
  engine::Image& backdrop = UiKit::MakeImage(safeArea, "HomePanel", UiPlace::Fill(),
                                             {.sprite = SceneKit::LoadSprite("background")});
  engine::Transform& panel = backdrop.transform();
  HomeTitleBuilder::Build(panel);

  engine::Button& play = SceneKit::MakeButton(
      panel, "PlayButton", {.position = {0.0f, -300.0f}, .size = {560.0f, 190.0f}},
      {.sprite = SceneKit::LoadSprite("button"), .color = style::kGold});
  UiKit::MakeLabel(play.transform(), "PlayLabel", UiPlace::Fill(),
                   {.text = "PLAY",
                    .fontSize = 84.0f,
                    .color = style::kInk,
                    .alignment = engine::Alignment::MiddleCenter,
                    .bold = true,
                    .raycastTarget = false});

  auto& home = panel.gameObject().AddComponent<HomeUI>();
  home.playButton = play;
  home.levelLoader = loader;
  return {.home = home, .panel = panel.gameObject(), .playButton = play};
}
