#pragma once

#include <string>

#include "platform/core/Vector2.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

// The dialog of the game's popups: a light body with a coloured title band across its top,
// a close button in the band and a soft shadow beneath. Its pictures are drawn at the size it
// is shown ("dialog_820x880" and its header and shadow).
class DialogBuilder {
 public:
  struct Parts {
    engine::Transform& dialog;
    engine::Button& closeButton;
  };

  static constexpr float kHeaderHeight = 200.0f;

  static Parts Build(engine::Transform& parent, const std::string& title, engine::Vector2 size,
                     const std::string& closeName);
};
