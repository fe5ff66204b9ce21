#pragma once

class SkinShop;

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// The skin shop, hidden until the shop button shows it: a dimmed screen and a dialog with one
// tile per skin, and its close button.
class ShopPanelBuilder {
 public:
  struct Parts {
    SkinShop& shop;
    engine::GameObject& panel;
    engine::Button& closeButton;
  };

  static Parts Build(engine::Transform& canvas);
};
