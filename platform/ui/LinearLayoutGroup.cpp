/*
 * Lays children out in a row or a column with the same arithmetic, by indexing sizes and corners
 * with the axis number. PreferredSize and Arrange both start from ChildSize, so a group given
 * exactly its preferred size has no room left over along the line.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float LinearLayoutGroup::PreferredSize(int axis) const {
  const std::vector<RectTransform*> children = LaidOutChildren();
  float content = 0.0f;
  for (const RectTransform* child : children) {
    const float size = ChildSize(*child, axis);
    content = axis == lineAxis_ ? content + size : std::max(content, size);
  }
  // The check also keeps the unsigned size() - 1 from wrapping round when there are no children;
  // the result is then the padding alone.
  if (axis == lineAxis_ && children.size() > 1) {
    content += spacing * static_cast<float>(children.size() - 1);
  }
  return PaddingBefore(axis) + content + PaddingAfter(axis);
}

void LinearLayoutGroup::Arrange() {
  const RectTransform* own = OwnRect();
  const std::vector<RectTransform*> children = LaidOutChildren();
  if (own == nullptr || children.empty()) {
    return;
  }
  const int line = lineAxis_;
  const int across = 1 - line;
  const Rect area = own->rect();
  const float inner[2] = {area.width - padding.left - padding.right,
                          area.height - padding.top - padding.bottom};
  const float count = static_cast<float>(children.size());
  float used = spacing * (count - 1.0f);
  for (const RectTransform* child : children) {
    used += ChildSize(*child, line);
  }
  const float surplus = inner[line] - used;
  // With 300 inside, three children of 60 and a spacing of 10, 200 is used and 100 is spare: each
  // slot grows by 33.3 when expanding, otherwise a centred run starts 50 further in. A negative
  // surplus shrinks no child; it goes through the alignment and the run overflows.
  const float perChild = Expands(line) && surplus > 0.0f ? surplus / count : 0.0f;
  const float alignLine = AlignmentAlong(line);
  const float alignAcross = AlignmentAlong(across);
  // Distances right and down from the group's upper-left corner.
  float along = PaddingBefore(line) + (perChild > 0.0f ? 0.0f : surplus * alignLine);
  for (RectTransform* child : children) {
    float size[2];
    size[line] = ChildSize(*child, line);
    // A controlled child takes the whole slot. One that is not controlled keeps its size and is
    // aligned within the slot.
    const float slot = size[line] + perChild;
    if (Controls(line)) {
      size[line] = slot;
    }
    size[across] = ChildSize(*child, across);
    if (Controls(across) && Expands(across)) {
      // A child already larger than the group's inside keeps its size and overflows.
      size[across] = std::max(size[across], inner[across]);
    }
    float corner[2];
    corner[line] = along + (slot - size[line]) * alignLine;
    corner[across] = PaddingBefore(across) + (inner[across] - size[across]) * alignAcross;
    PlaceChild(*child, corner[0], corner[1], size[0], size[1]);
    along += slot + spacing;
  }
}

// The line axis is not digested, being set only in the constructor.
void LinearLayoutGroup::DigestSettings(LayoutDigest& digest) const {
  digest.Add(spacing)
      .Add(childControlWidth)
      .Add(childControlHeight)
      .Add(childForceExpandWidth)
      .Add(childForceExpandHeight);
}

bool LinearLayoutGroup::Controls(int axis) const {
  return axis == 0 ? childControlWidth : childControlHeight;
}

bool LinearLayoutGroup::Expands(int axis) const {
  return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
}

float LinearLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
  return Controls(axis) ? LayoutRebuilder::PreferredSize(child, axis) : CurrentSize(child, axis);
}

}  // namespace engine
