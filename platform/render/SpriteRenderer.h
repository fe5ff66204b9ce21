#pragma once

#include "platform/core/Color.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

// Draws a sprite in the world at its object's transform: the picture's pivot sits on the
// object's position, and the picture is scaled and turned with the object. The colour tints
// the picture (white leaves it as it is) and its alpha fades it.
class SpriteRenderer : public Renderer {
 public:
  [[nodiscard]] const Sprite& sprite() const { return sprite_; }
  // Swaps the picture; no picture draws nothing.
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  [[nodiscard]] Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // The world-space corners of the picture (lower-left, lower-right, upper-right,
  // upper-left of the picture itself); all at the object's position without a sprite.
  [[nodiscard]] Quad WorldCorners() const;
  // The world box around the turned and scaled picture; a zero-sized box at the object's
  // position without a sprite.
  [[nodiscard]] Rect bounds() const override;

 protected:
  void Paint(Painter& painter) override;
  [[nodiscard]] bool AddPaintState(DrawState& state) const override;

 private:
  Sprite sprite_;
  Color color_ = Color::White();
};

}  // namespace engine
