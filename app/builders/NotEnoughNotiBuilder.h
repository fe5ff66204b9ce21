#pragma once

class NotEnoughNotiController;

namespace engine {
class Transform;
}  // namespace engine

// The short notice that coins ran short, hidden until asked for. Its controller sits on the
// notice itself.
class NotEnoughNotiBuilder {
 public:
  struct Parts {
    NotEnoughNotiController& controller;
  };

  static Parts Build(engine::Transform& canvas);
};
