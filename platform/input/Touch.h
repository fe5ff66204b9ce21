#pragma once

#include "platform/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the touch screen as Input reports it for the current frame. Positions are
// screen pixels with the origin at the lower-left corner.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  // How far it moved since the last frame.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;

  // Whether the finger is still down (it has not ended or been cancelled).
  [[nodiscard]] constexpr bool pressed() const {
    return phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
  }
};

}  // namespace engine
