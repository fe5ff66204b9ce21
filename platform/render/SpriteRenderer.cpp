/*
 * Places a sprite's rectangle in the world from its size, pivot and transform, and uses the same
 * four corners for painting, for the bounding box and for the paint state.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/DrawState.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace engine {

Quad SpriteRenderer::WorldCorners() const {
  const Vector2 size = sprite_.size();
  // A size of (2, 1) with its pivot at (0.5, 0.5) gives low (-1, -0.5) and high (1, 0.5), so the
  // local origin falls on the pivot.
  const Vector2 low{-sprite_.pivot().x * size.x, -sprite_.pivot().y * size.y};
  const Vector2 high = low + size;
  const Transform& t = transform();
  return {t.TransformPoint({low.x, low.y}).xy(), t.TransformPoint({high.x, low.y}).xy(),
          t.TransformPoint({high.x, high.y}).xy(), t.TransformPoint({low.x, high.y}).xy()};
}

Rect SpriteRenderer::bounds() const {
  if (!sprite_) {
    const Vector2 at = transform().position().xy();
    return {at.x, at.y, 0.0f, 0.0f};
  }
  const Quad corners = WorldCorners();
  Vector2 low = corners[0];
  Vector2 high = corners[0];
  for (const Vector2& corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void SpriteRenderer::Paint(Painter& painter) {
  if (!sprite_) {
    return;
  }
  painter.DrawSprite(WorldCorners(), sprite_, color_);
}

bool SpriteRenderer::AddPaintState(DrawState& state) const {
  // Takes in the three inputs that Paint hands to the painter; an input added there belongs here
  // too.
  state.Add(sprite_.identity());
  state.Add(color_);
  state.Add(WorldCorners());
  return true;
}

}  // namespace engine
