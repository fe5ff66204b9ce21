#pragma once

class NotEnoughNotiController;
class UIController;

namespace engine {
class GameObject;
}  // namespace engine

// The scene's UI controller, holding the win screen, the not-enough notice and the home panel
// for those who reach them through it.
class UIControllerBuilder {
 public:
  struct Parts {
    UIController& ui;
  };

  static Parts Build(engine::GameObject& winScreen, NotEnoughNotiController& notice,
                     engine::GameObject& homePanel);
};
