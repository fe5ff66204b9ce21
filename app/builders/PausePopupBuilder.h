#pragma once

class PausePopup;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The pause popup, hidden until the pause button shows it: a dimmed screen and a dialog with
// Resume, Replay and Home, and a close button that resumes too.
class PausePopupBuilder {
 public:
  struct Parts {
    PausePopup& popup;
    engine::GameObject& object;
  };

  static Parts Build(engine::Transform& canvas);
};
