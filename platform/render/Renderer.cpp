#include "platform/render/Renderer.h"

namespace engine {

void Renderer::Draw(Painter& painter) {
  if (!enabled_) {
    return;
  }
  Paint(painter);
}

}  // namespace engine
