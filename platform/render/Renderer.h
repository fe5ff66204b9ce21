#pragma once

#include "platform/core/Component.h"
#include "platform/render/Drawable.h"
#include "platform/core/Rect.h"

namespace engine {

// Base of the components that draw into the world: something that can be switched off, has
// a sorting order against the others (lower first, so behind) and reports the world-space
// box it covers.
class Renderer : public Component, public Drawable {
 public:
  [[nodiscard]] bool enabled() const { return enabled_; }
  // A switched-off renderer draws nothing but keeps its settings.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The world-space axis-aligned box around what it draws.
  [[nodiscard]] virtual Rect bounds() const = 0;

  void Draw(Painter& painter) final;
  [[nodiscard]] int drawOrder() const final { return sortingOrder_; }
  [[nodiscard]] bool AddDrawState(DrawState& state) final;

 protected:
  // Draws the renderer; only called while it is switched on.
  virtual void Paint(Painter& painter) = 0;
  // Adds what Paint depends on; false when it cannot tell.
  [[nodiscard]] virtual bool AddPaintState(DrawState& /*state*/) const { return false; }

 private:
  bool enabled_ = true;
  int sortingOrder_ = 0;
};

}  // namespace engine
