#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/core/Rect.h"
#include "platform/render/Sprite.h"

namespace engine {

// A sprite (or a plain colour when it has none) stretched over its UI rectangle. A filled
// image shows only part of the picture, as progress bars and timers do: `fillAmount` of it,
// growing from the `fillOrigin` side (horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top)
// or sweeping around the centre from the `fillOrigin` edge (radial: 0 bottom, 1 right, 2 top,
// 3 left), clockwise unless told otherwise. Its preferred size is the sprite's own.
class Image : public Graphic, public LayoutElement {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  // From 0 (nothing shows) to 1 (all of it).
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  // Shrinks the picture inside the rectangle to keep the sprite's shape.
  bool preserveAspect = false;

  void Draw(Painter& painter, float groupAlpha) override;
  [[nodiscard]] bool AddGraphicState(DrawState& state, float groupAlpha) const override;
  [[nodiscard]] float PreferredSize(int axis) const override;
  // Whether, faded by `groupAlpha`, it hides every pixel of the painter's target: a whole,
  // upright picture of an opaque sprite (or a plain colour) in an opaque colour, reaching
  // past every edge.
  [[nodiscard]] bool CoversTarget(const Painter& painter, float groupAlpha) const;

 private:
  // The part of the rectangle the picture covers, in local space.
  [[nodiscard]] Rect PictureRect() const;
  void DrawPart(Painter& painter, Rect local, Rect source, Color color);
  void DrawLinearFill(Painter& painter, Rect area, Color color);
  void DrawRadialFill(Painter& painter, Rect area, Color color);
};

}  // namespace engine
