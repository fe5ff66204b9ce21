/*
 * Holds what the layout groups share: registering with the layout system while shown, digesting
 * what their layout reads, and placing a child by distances right and down. DigestInputs and
 * LaidOutChildren pick children by the same test, and the two must stay alike, or a change to a
 * laid-out child could go unnoticed.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutGroup::DigestInputs(LayoutDigest& digest) const {
  DigestSettings(digest.Add(padding.left)
                     .Add(padding.right)
                     .Add(padding.top)
                     .Add(padding.bottom)
                     .Add(static_cast<int>(childAlignment)));
  if (const RectTransform* own = OwnRect()) {
    // The position is left out: children are anchored to the group's corner and move along with
    // it, so moving the group calls for no new layout.
    const Rect area = own->rect();
    digest.Add(area.width).Add(area.height);
  }
  // Every frame, for every group: walks the children without making a list of them.
  for (const auto& object : gameObject().children()) {
    const auto* child = dynamic_cast<const RectTransform*>(&object->transform());
    if (child == nullptr || !object->CountsInScene()) {
      continue;
    }
    // Generation 2 and index 5 pack into 0x200000005, so a new child reusing an old index still
    // changes the digest. The hash depends on order, so swapping two siblings changes it too.
    digest.Add((static_cast<std::uint64_t>(child->Id().generation) << 32) | child->Id().index)
        .Add(CurrentSize(*child, 0))
        .Add(CurrentSize(*child, 1))
        .Add(LayoutRebuilder::PreferredSize(*child, 0))
        .Add(LayoutRebuilder::PreferredSize(*child, 1));
  }
}

void LayoutGroup::OnShow() {
  LayoutSystem::Current().Track(*this);
}

void LayoutGroup::OnHide() {
  LayoutSystem::Current().Untrack(*this);
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> children;
  for (const auto& child : gameObject().children()) {
    auto* rect = dynamic_cast<RectTransform*>(&child->transform());
    if (rect != nullptr && child->CountsInScene()) {
      children.push_back(rect);
    }
  }
  return children;
}

RectTransform* LayoutGroup::OwnRect() const {
  return dynamic_cast<RectTransform*>(&transform());
}

float LayoutGroup::PaddingBefore(int axis) const {
  return axis == 0 ? padding.left : padding.top;
}

float LayoutGroup::PaddingAfter(int axis) const {
  return axis == 0 ? padding.right : padding.bottom;
}

float LayoutGroup::AlignmentAlong(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment) : FractionFromTop(childAlignment);
}

float LayoutGroup::CurrentSize(const RectTransform& child, int axis) {
  const Rect area = child.rect();
  return axis == 0 ? area.width : area.height;
}

void LayoutGroup::PlaceChild(RectTransform& child, float left, float top, float width,
                             float height) {
  const Vector2 pivot = child.pivot();
  const Vector2 corner{0.0f, 1.0f};
  // The position is that of the pivot, with y growing upwards. A child 100 by 40 at left 10 and
  // top 20, with its pivot in the middle, goes to (60, -40).
  child.Place(corner, corner, {left + width * pivot.x, -top - height * (1.0f - pivot.y)},
              {width, height});
}

}  // namespace engine
