#pragma once

#include <vector>

namespace engine {

class Drawable;
class Scene;

// The scene's one drawing order, which the pointer follows too: the drawables of active
// objects sorted by their order, lower first, equal orders in hierarchy order (depth first,
// each object's own components before its children's). Nothing below a drawable that draws
// its subtree (a canvas) is listed: that drawable draws it.
class DrawOrder {
 public:
  // The drawables in the order they are drawn, back to front.
  [[nodiscard]] static std::vector<Drawable*> Collect(const Scene& scene);
};

}  // namespace engine
