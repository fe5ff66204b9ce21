#pragma once

#include <vector>

#include "platform/ui/Alignment.h"
#include "platform/core/Component.h"
#include "platform/ui/LayoutElement.h"

namespace engine {

class RectTransform;

// Inner margins of a layout group, in canvas units.
struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Lines up the active UI children of its object from left to right, `spacing` apart, inside
// its rectangle less the padding. A child keeps its own size unless the group controls that
// axis, in which case it takes its preferred size. Leftover width goes to the children when
// force-expand is on (to their size if controlled, else to their slots) and otherwise shifts
// the whole run by the alignment. The group's preferred size is what its children need.
//
// Children are anchored to the group's upper-left corner while it drives them. The layout runs
// with the canvas's layout pass each frame and on LayoutRebuilder::ForceRebuildLayoutImmediate.
class HorizontalLayoutGroup : public Component, public LayoutElement {
 public:
  Padding padding;
  float spacing = 0.0f;
  Alignment childAlignment = Alignment::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  // The width (axis 0) or height (axis 1) the children need, padding included.
  [[nodiscard]] float PreferredSize(int axis) const override;

  // Sizes and places the children in the group's current rectangle.
  void Arrange();

 private:
  [[nodiscard]] std::vector<RectTransform*> LaidOutChildren() const;
  // A child's size along an axis before any expansion.
  [[nodiscard]] float ChildSize(const RectTransform& child, int axis) const;
};

}  // namespace engine
