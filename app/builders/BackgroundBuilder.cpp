/*
 * Shows skin 0's picture across the whole canvas and gives a BackGroundController on the same
 * object that image and the list of skin pictures, whose index must stay the skin's id.
 */
#include "builders/BackgroundBuilder.h"

#include "SceneKit.h"
#include "Skins.h"
#include "UI/BackGroundController.h"
#include "platform/ui/Image.h"

using engine::UiKit;
using engine::UiPlace;

BackgroundBuilder::Parts BackgroundBuilder::Build(engine::Transform& canvas) {
  engine::Image& image = UiKit::MakeImage(canvas, "Background", UiPlace::Fill(),
                                          SceneKit::Decoration(skins::Picture(0)));
  auto& background = image.gameObject().AddComponent<BackGroundController>();
  background.backgroundImage = image;
  background.backgroundSprites = skins::Pictures();
  return {.background = image};
}
