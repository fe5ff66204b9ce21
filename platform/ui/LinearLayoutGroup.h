#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine {

// A layout group that lines its children up along one axis, `spacing` apart: the base of the
// horizontal (left to right) and vertical (top to bottom) groups. A child keeps its own size
// unless the group controls that axis, in which case it takes its preferred size. Leftover
// room along the line goes to the children when force-expand is on (to their size if
// controlled, else to their slots) and otherwise shifts the whole run by the alignment; across
// the line, a controlled and force-expanded child fills the group. The group's preferred size
// is what its children need along the line and the largest child across it.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  // The width (axis 0) or height (axis 1) the children need, padding included.
  [[nodiscard]] float PreferredSize(int axis) const override;
  void Arrange() override;

 protected:
  // The axis the children line up along: 0 horizontal, 1 vertical.
  explicit LinearLayoutGroup(int lineAxis) : lineAxis_(lineAxis) {}

  void DigestSettings(LayoutDigest& digest) const override;

 private:
  [[nodiscard]] bool Controls(int axis) const;
  [[nodiscard]] bool Expands(int axis) const;
  // A child's size along an axis before any expansion.
  [[nodiscard]] float ChildSize(const RectTransform& child, int axis) const;

  int lineAxis_;
};

}  // namespace engine
