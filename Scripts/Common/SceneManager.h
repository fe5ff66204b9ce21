#pragma once

#include "platform/core/Component.h"

// Restarts the game by loading the active scene anew; a control in the scene can be bound to
// LoadSceneAgain.
class SceneManager : public engine::Component {
 public:
  // Asks for the active scene to be loaded again at the end of the frame, then posts
  // ResetGame while the old scene is still in place.
  void LoadSceneAgain();
};
