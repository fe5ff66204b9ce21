#pragma once

class LevelBox;

namespace engine {
class Button;
class Transform;
}  // namespace engine

// The left of the top bar, which belongs to play: the pause button and the level label. It is
// built under the home panel, which covers it until Play.
class GameBarBuilder {
 public:
  struct Parts {
    engine::Button& pauseButton;
    LevelBox& levelBox;
  };

  static Parts Build(engine::Transform& safeArea);
};
