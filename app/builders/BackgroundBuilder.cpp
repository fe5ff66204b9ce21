#include "builders/BackgroundBuilder.h"

#include "SceneKit.h"
#include "platform/ui/Image.h"

using engine::UiKit;
using engine::UiPlace;

BackgroundBuilder::Parts BackgroundBuilder::Build(engine::Transform& canvas) {
  return {.background = UiKit::MakeImage(canvas, "Background", UiPlace::Fill(),
                                         SceneKit::Decoration("background"))};
}
