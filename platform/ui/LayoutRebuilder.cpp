/*
 * Walks a UI subtree twice, fitting sizes from the bottom up and then arranging groups from the
 * top down. Both walks step through ForEachActiveRectChild, so a child without a UI rectangle, or
 * not counted in the scene, cuts off everything below it.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

template <class F>
void ForEachActiveRectChild(RectTransform& rect, F&& visit) {
  for (const auto& child : rect.gameObject().children()) {
    auto* childRect = dynamic_cast<RectTransform*>(&child->transform());
    if (childRect != nullptr && child->CountsInScene()) {
      visit(*childRect);
    }
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  FitSizes(root);
  ArrangeGroups(root);
}

float LayoutRebuilder::PreferredSize(const RectTransform& rect, int axis) {
  // Asked for every child every frame by the layout pass: no list is made.
  float preferred = 0.0f;
  for (const auto& component : rect.gameObject().components()) {
    const auto* element = dynamic_cast<const LayoutElement*>(component.get());
    if (element != nullptr && !component->IsBeingDestroyed()) {
      // A layout group is a layout element as well, so this call can descend through nested
      // groups.
      preferred = std::max(preferred, element->PreferredSize(axis));
    }
  }
  return preferred;
}

void LayoutRebuilder::FitSizes(RectTransform& rect) {
  ForEachActiveRectChild(rect, [](RectTransform& child) { FitSizes(child); });
  for (ContentSizeFitter* fitter : rect.gameObject().GetComponents<ContentSizeFitter>()) {
    fitter->Fit();
  }
}

void LayoutRebuilder::ArrangeGroups(RectTransform& rect) {
  // Arrange reads the group's own rectangle, which the parent's group may have just resized, so an
  // object's groups run before those of its children.
  for (LayoutGroup* group : rect.gameObject().GetComponents<LayoutGroup>()) {
    group->Arrange();
  }
  ForEachActiveRectChild(rect, [](RectTransform& child) { ArrangeGroups(child); });
}

}  // namespace engine
