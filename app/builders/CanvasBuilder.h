#pragma once

#include <string>

namespace engine {
class Camera;
class Canvas;
class Transform;
}  // namespace engine

// A canvas of the scene, laid out in front of the main camera at its place in the drawing
// order (one of the orders in SortingOrder.h).
class CanvasBuilder {
 public:
  struct Parts {
    engine::Canvas& canvas;
    // Where the canvas's panels go.
    engine::Transform& root;
  };

  static Parts Build(std::string name, engine::Camera& camera, int sortingOrder);
};
