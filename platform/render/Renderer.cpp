/*
 * Applies the enabled switch around subclass painting; while off, flag and order alone describe
 * the draw state.
 */
#include "platform/render/Renderer.h"

#include "platform/render/DrawState.h"

namespace engine {

void Renderer::Draw(Painter& painter) {
  if (!enabled_) {
    return;
  }
  Paint(painter);
}

bool Renderer::AddDrawState(DrawState& state) {
  state.Add(enabled_);
  state.Add(sortingOrder_);
  return !enabled_ || AddPaintState(state);
}

}  // namespace engine
