#pragma once

#include <optional>

#include "platform/core/Rect.h"

namespace engine {

// The screen in pixels: the window on a desktop, settable in tests. The safe area is the
// part not covered by notches or system bars; on a desktop the whole window.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static Rect safeArea();
  // Overrides the safe area (tests); std::nullopt returns to the whole screen.
  static void SetSafeArea(std::optional<Rect> area);
};

}  // namespace engine
