#pragma once

class LevelLoader;
class WinScreen;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The win screen, hidden until a level is won: it dims the board, says the level is complete
// over spinning rays, throws confetti, shows the coin total and offers Next, which flies the
// reward's coins into the coin box and loads the next level.
class WinScreenBuilder {
 public:
  struct Parts {
    WinScreen& win;
    engine::GameObject& screen;
  };

  // `coinTarget` is where the coins fly: the coin of the coin box.
  static Parts Build(engine::Transform& canvas, LevelLoader& loader, engine::Transform& coinTarget);
};
