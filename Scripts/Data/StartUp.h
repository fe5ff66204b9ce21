#pragma once

#include "platform/core/Component.h"

// Loads the saved player state when the scene is created, before anything reads it, and sets
// the frame rate the game runs at.
class StartUp : public engine::Component {
 public:
  int level = 1;  // kept for the scene; nothing reads it

 protected:
  void OnCreate() override;
};
