/*
 * Ranks a hit area under the pointer by the Drawable on its own object.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/render/Drawable.h"

namespace engine {

int Collider2D::sortingOrder() const {
  const Drawable* drawn = gameObject().GetComponent<Drawable>();
  return drawn != nullptr ? drawn->drawOrder() : 0;
}

}  // namespace engine
