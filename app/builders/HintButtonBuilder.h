#pragma once

class HintController;

namespace engine {
class Button;
class Transform;
}  // namespace engine

// The hint button beside the wheel with its price: a click buys a hint for coins.
class HintButtonBuilder {
 public:
  struct Parts {
    engine::Button& button;
  };

  static Parts Build(engine::Transform& safeArea, HintController& hints);
};
