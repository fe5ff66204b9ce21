#pragma once

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// The part of the canvas clear of notches and bars, where everything the player uses sits.
class SafeAreaBuilder {
 public:
  struct Parts {
    engine::RectTransform& safeArea;
  };

  static Parts Build(engine::Transform& canvas);
};
