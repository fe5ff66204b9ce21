#include "builders/CanvasBuilder.h"

#include <utility>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiKit.h"

CanvasBuilder::Parts CanvasBuilder::Build(std::string name, engine::Camera& camera,
                                          int sortingOrder) {
  engine::Canvas& canvas = engine::UiKit::MakeCanvas(std::move(name), &camera);
  canvas.SetSortingOrder(sortingOrder);
  // Every panel fits on a tablet or a landscape window as on a phone, only farther apart.
  canvas.screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
  return {.canvas = canvas, .root = canvas.transform()};
}
