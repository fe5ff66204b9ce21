#pragma once

namespace engine {
class Image;
class Transform;
}  // namespace engine

// The backdrop of the board, which reaches under notches and bars: the picture of the skin in
// use.
class BackgroundBuilder {
 public:
  struct Parts {
    engine::Image& background;
  };

  static Parts Build(engine::Transform& canvas);
};
