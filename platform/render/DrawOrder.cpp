/*
 * Flattens the scene tree into hierarchy order, then sorts by drawOrder().
 */
#include "platform/render/DrawOrder.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Drawable.h"

namespace engine {
namespace {

void Gather(const GameObject& object, std::vector<Drawable*>& found) {
  if (!object.activeSelf()) {
    return;
  }
  bool drawsBelow = false;
  object.ForEachComponent<Drawable>([&](Drawable& drawable) {
    found.push_back(&drawable);
    drawsBelow = drawsBelow || drawable.drawsSubtree();
  });
  // Tested after the loop, so every drawable on this object is listed even when one of them draws
  // the subtree.
  if (drawsBelow) {
    return;
  }
  for (const auto& child : object.children()) {
    Gather(*child, found);
  }
}

}  // namespace

std::vector<Drawable*> DrawOrder::Collect(const Scene& scene) {
  std::vector<Drawable*> drawables;
  for (const auto& root : scene.roots()) {
    Gather(*root, drawables);
  }
  // The sort must be stable to keep hierarchy order among equals: orders 1, 0, 0 come out as
  // second, third, first.
  std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable* a, const Drawable* b) {
    return a->drawOrder() < b->drawOrder();
  });
  return drawables;
}

}  // namespace engine
