#pragma once

namespace engine {

class Painter;

// Anything the Graphics system draws each frame: world renderers (sprites, lines) and the
// UI canvases. A component that also derives from Drawable is found on active objects and
// drawn without registering anywhere.
//
// World drawables are drawn first, ordered by drawOrder() (equal orders keep hierarchy
// order); overlay drawables are drawn after them all, in hierarchy order.
class Drawable {
 public:
  enum class Layer { World, Overlay };

  virtual ~Drawable() = default;

  // Draws this frame's picture of the object through the painter.
  virtual void Draw(Painter& painter) = 0;
  // Which of the two passes draws it.
  [[nodiscard]] virtual Layer drawLayer() const { return Layer::World; }
  // Position in the world pass: lower orders are drawn first, so they end up behind.
  [[nodiscard]] virtual int drawOrder() const { return 0; }
};

}  // namespace engine
