#pragma once

#include "platform/core/Component.h"

namespace engine {

class GameObject;

// Settings shared by everything under one UI object: an alpha that multiplies the alpha of
// every graphic below it (groups inside groups multiply), whether the buttons below can be
// used, and whether the graphics below can be hit by the pointer at all. A group that does
// not block lets the pointer through to whatever lies beneath its graphics.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The product of the alphas of the groups on `object` and above it.
  [[nodiscard]] static float AlphaAt(const GameObject& object);
  // Whether every group on `object` and above it is interactable.
  [[nodiscard]] static bool InteractableAt(const GameObject& object);
  // Whether every group on `object` and above it blocks raycasts.
  [[nodiscard]] static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine
