#pragma once

#include <vector>

#include "support/BoardBuilder.h"

class LevelLoader;
class UIController;

namespace engine {
class GameObject;
}  // namespace engine

// The scene-wide pieces that the screens around the board reach through the UI controller,
// for tests of those screens: the controller with its home panel, a hidden win screen and the
// not-enough notice with its controller.
class ScreensBuilder {
 public:
  struct Parts {
    UIController& ui;
    engine::GameObject& homePanel;
    engine::GameObject& notice;
  };

  // The home panel starts shown or hidden (during play).
  static Parts MakeUIController(bool homeShown);

  // A level loader over a small board of these levels: the level data, a word table of UI
  // cells and a letter wheel.
  static LevelLoader& MakeLevelLoader(const std::vector<BoardBuilder::Level>& levels);
};
