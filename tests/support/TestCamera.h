#pragma once

namespace engine {
class Camera;
}

// The camera of a small test scene, which its UI (made with the engine's UiKit) and sprites are
// seen through.
class TestCamera {
 public:
  // A camera at (0, 0, -10) that shows `orthographicSize` world units above the centre.
  static engine::Camera& Make(float orthographicSize = 5.0f);
};
