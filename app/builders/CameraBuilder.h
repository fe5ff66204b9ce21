#pragma once

namespace engine {
class Camera;
}

// The main camera, which fits the board's view to the screen's shape.
class CameraBuilder {
 public:
  struct Parts {
    engine::Camera& camera;
  };

  static Parts Build();
};
