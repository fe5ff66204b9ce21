#pragma once

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// The game's name and tagline at the top of the home screen. It only decorates: the pointer
// goes through it.
class HomeTitleBuilder {
 public:
  struct Parts {
    engine::RectTransform& title;
  };

  static Parts Build(engine::Transform& safeArea);
};
