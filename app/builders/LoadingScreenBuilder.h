#pragma once

class LoadingPopup;

namespace engine {
class Transform;
}  // namespace engine

// The loading screen: it covers everything while its bar fills, and takes the clicks meant for
// what lies beneath.
class LoadingScreenBuilder {
 public:
  struct Parts {
    LoadingPopup& loading;
  };

  static Parts Build(engine::Transform& canvas);
  // Starts reading the screen's backdrop, the first frame's largest picture, so that it is
  // decoded while the rest of the scene is built.
  static void ReadAhead();
};
