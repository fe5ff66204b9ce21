#pragma once

class HomeUI;
class LevelLoader;

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// The home panel, in front of the board when the game starts: the title over the backdrop and
// the Play button, which builds the current level and hides the panel.
class HomePanelBuilder {
 public:
  struct Parts {
    HomeUI& home;
    engine::GameObject& panel;
    engine::Button& playButton;
  };

  static Parts Build(engine::Transform& safeArea, LevelLoader& loader);
};
