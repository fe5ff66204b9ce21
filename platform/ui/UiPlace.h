#pragma once

#include "platform/core/Vector2.h"

namespace engine {

// Where a UI rectangle sits in its parent's rectangle, written with designated initializers so
// that every value is named where it is given:
//
//   {.anchors = UiPlace::Anchors::TopRight(), .position = {-110, -110}, .size = {140, 140}}
//
// Fields left out keep their defaults: centred anchors and pivot, no offset, 100 x 100.
struct UiPlace {
  // The fractions of the parent's rectangle that the rectangle's edges hang from.
  struct Anchors {
    Vector2 min{0.5f, 0.5f};
    Vector2 max{0.5f, 0.5f};

    // Both anchors at one point of the parent: (0, 0) lower left, (1, 1) upper right.
    static constexpr Anchors At(Vector2 point) { return {point, point}; }
    static constexpr Anchors Centre() { return At({0.5f, 0.5f}); }
    static constexpr Anchors Top() { return At({0.5f, 1.0f}); }
    static constexpr Anchors TopRight() { return At({1.0f, 1.0f}); }
    // The whole parent: the size is then what the rectangle adds to the parent's.
    static constexpr Anchors Stretch() { return {{0.0f, 0.0f}, {1.0f, 1.0f}}; }
  };

  Anchors anchors{};
  // The point of its own rectangle that the position places, turns and scales about.
  Vector2 pivot{0.5f, 0.5f};
  // The pivot's offset from the anchors, in the parent's units.
  Vector2 position{};
  // The size beyond the anchors' span: the whole size under point anchors.
  Vector2 size{100.0f, 100.0f};

  // Covers the parent, grown by `margin` on every side.
  static constexpr UiPlace Fill(float margin = 0.0f) {
    return {.anchors = Anchors::Stretch(), .size = {2.0f * margin, 2.0f * margin}};
  }
};

}  // namespace engine
