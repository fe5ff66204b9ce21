#include "builders/CanvasBuilder.h"

#include <utility>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiKit.h"

CanvasBuilder::Parts CanvasBuilder::Build(std::string name, engine::Camera& camera,
                                          int sortingOrder) {
  engine::Canvas& canvas = engine::UiKit::MakeCanvas(std::move(name), &camera);
  canvas.SetSortingOrder(sortingOrder);
  return {.canvas = canvas, .root = canvas.transform()};
}
