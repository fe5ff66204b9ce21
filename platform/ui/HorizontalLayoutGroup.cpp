/*
 * Measures a row of children and places them from left to right. Measuring and placing use the
 * same child list and the same ChildSize, so a group given its preferred width has no surplus to
 * distribute. Arrange first totals the row, then decides what becomes of the difference, and
 * finally moves a cursor from slot to slot.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float HorizontalLayoutGroup::PreferredSize(int axis) const {
  const std::vector<RectTransform*> children = LaidOutChildren();
  if (axis == 1) {
    float tallest = 0.0f;
    for (const RectTransform* child : children) {
      tallest = std::max(tallest, ChildSize(*child, 1));
    }
    return padding.top + padding.bottom + tallest;
  }
  float total = padding.left + padding.right;
  for (const RectTransform* child : children) {
    total += ChildSize(*child, 0);
  }
  // The size is unsigned, so subtracting 1 from an empty list would wrap round to a huge number.
  if (children.size() > 1) {
    total += spacing * static_cast<float>(children.size() - 1);
  }
  return total;
}

void HorizontalLayoutGroup::Arrange() {
  auto* own = dynamic_cast<RectTransform*>(&transform());
  const std::vector<RectTransform*> children = LaidOutChildren();
  if (own == nullptr || children.empty()) {
    return;
  }
  const Rect area = own->rect();
  const float innerWidth = area.width - padding.left - padding.right;
  const float innerHeight = area.height - padding.top - padding.bottom;
  const float count = static_cast<float>(children.size());
  float used = spacing * (count - 1.0f);
  for (const RectTransform* child : children) {
    used += ChildSize(*child, 0);
  }
  const float surplus = innerWidth - used;
  // Only a positive surplus is shared: two children of 100 with spacing 20 in 400 use 220, and
  // each slot grows by 90.
  const float perChild = childForceExpandWidth && surplus > 0.0f ? surplus / count : 0.0f;
  const float alignX = HorizontalFraction(childAlignment);
  const float alignY = FractionFromTop(childAlignment);
  // Widened slots already fill the row, so it starts at the padding; otherwise the row moves as a
  // whole. A negative surplus makes it overflow according to the alignment.
  float x = padding.left + (perChild > 0.0f ? 0.0f : surplus * alignX);
  for (RectTransform* child : children) {
    float width = ChildSize(*child, 0);
    float slot = width + perChild;
    // A controlled child fills its slot; another keeps its width and is aligned inside the slot
    // below.
    if (childControlWidth) {
      width = slot;
    }
    float height = ChildSize(*child, 1);
    if (childControlHeight && childForceExpandHeight) {
      // The larger value wins, so a child taller than the group keeps its height and overflows.
      height = std::max(height, innerHeight);
    }
    const float left = x + (slot - width) * alignX;
    const float top = padding.top + (innerHeight - height) * alignY;
    const Vector2 pivot = child->pivot();
    const Vector2 corner{0.0f, 1.0f};
    // Offsets run from the parent's upper-left corner with y upwards, and they locate the pivot: a
    // 100 by 40 child with a central pivot at left 10, top 5 goes to (60, -25).
    child->Place(corner, corner, {left + width * pivot.x, -top - height * (1.0f - pivot.y)},
                 {width, height});
    x += slot + spacing;
  }
}

std::vector<RectTransform*> HorizontalLayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> children;
  for (const auto& child : gameObject().children()) {
    auto* rect = dynamic_cast<RectTransform*>(&child->transform());
    // Children skipped here take up neither width nor spacing.
    if (rect != nullptr && child->CountsInScene()) {
      children.push_back(rect);
    }
  }
  return children;
}

float HorizontalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
  const bool controlled = axis == 0 ? childControlWidth : childControlHeight;
  if (controlled) {
    return LayoutRebuilder::PreferredSize(child, axis);
  }
  const Rect area = child.rect();
  return axis == 0 ? area.width : area.height;
}

}  // namespace engine
