#pragma once

class HintController;

namespace engine {
class Button;
class Transform;
}  // namespace engine

// The hint button beside the wheel; a click asks for a hint.
class HintButtonBuilder {
 public:
  struct Parts {
    engine::Button& button;
  };

  static Parts Build(engine::Transform& safeArea, HintController& hints);
};
