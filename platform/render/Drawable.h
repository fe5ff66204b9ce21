#pragma once

namespace engine {

class DrawState;
class Painter;

// Anything the Graphics system draws each frame: world renderers (sprites, lines, world
// labels) and the UI canvases. A component that also derives from Drawable is found on active
// objects and drawn without registering anywhere.
//
// All drawables are drawn in one pass ordered by drawOrder(), lower first so behind; equal
// orders keep hierarchy order. A drawable that draws its subtree (a canvas) hides the
// drawables below it from the pass: it draws them itself, in hierarchy order.
class Drawable {
 public:
  virtual ~Drawable() = default;

  // Draws this frame's picture of the object through the painter.
  virtual void Draw(Painter& painter) = 0;
  // Position in the pass: lower orders are drawn first, so they end up behind.
  [[nodiscard]] virtual int drawOrder() const { return 0; }
  // Whether it draws everything under its object itself.
  [[nodiscard]] virtual bool drawsSubtree() const { return false; }
  // Adds to `state` everything its drawing this frame depends on; false when it cannot tell
  // (what it draws may change by itself), so that the frame is drawn.
  [[nodiscard]] virtual bool AddDrawState(DrawState& /*state*/) { return false; }
  // Whether what it draws this frame hides every pixel of the painter's target with an
  // opaque picture, so that nothing before it needs drawing.
  [[nodiscard]] virtual bool CoversTarget(const Painter& /*painter*/) { return false; }
};

}  // namespace engine
