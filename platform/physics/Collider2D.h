#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace engine {

// Base of the 2D hit areas that point queries (Physics2D) test. A switched-off collider, or
// one on an inactive object, is never hit.
class Collider2D : public Component {
 public:
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // The shape's centre relative to the object, in its local units.
  [[nodiscard]] Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }

  // Its place in the drawing order, which the pointer follows: that of what draws on its
  // object (a sprite, say), else 0.
  [[nodiscard]] int sortingOrder() const;

  // Whether the world point lies inside the shape or on its edge (switched on or not).
  [[nodiscard]] virtual bool OverlapPoint(Vector2 world) const = 0;

 private:
  bool enabled_ = true;
  Vector2 offset_;
};

}  // namespace engine
