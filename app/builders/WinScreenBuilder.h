#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The win screen's object, hidden until a level is won: it dims the board and says so.
class WinScreenBuilder {
 public:
  struct Parts {
    engine::GameObject& screen;
  };

  static Parts Build(engine::Transform& canvas);
};
