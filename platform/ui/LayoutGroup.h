#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Padding.h"

namespace engine {

class RectTransform;

// Base of the layout groups: a component that sizes and places the UI children of its object
// (those in the scene, in sibling order) inside its rectangle less the padding. Children are
// anchored to the group's upper-left corner while it drives them. The group's preferred size
// (what a size fitter on the same object asks for) is what its children need.
//
// Layout runs once a frame, before drawing, under the groups whose inputs changed, and at
// once on LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Component, public LayoutElement, public LayoutController {
 public:
  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;

  // Sizes and places the children in the group's current rectangle.
  virtual void Arrange() = 0;

  void DigestInputs(LayoutDigest& digest) const override;

 protected:
  void OnShow() override;
  void OnHide() override;

  // The group's settings, for its digest.
  virtual void DigestSettings(LayoutDigest& digest) const = 0;

  // The UI children in the scene, in sibling order.
  [[nodiscard]] std::vector<RectTransform*> LaidOutChildren() const;
  // The group's own UI rectangle, or nullptr when it sits on a plain object.
  [[nodiscard]] RectTransform* OwnRect() const;
  // The padding before and after the content along an axis (0: left and right, 1: top and
  // bottom).
  [[nodiscard]] float PaddingBefore(int axis) const;
  [[nodiscard]] float PaddingAfter(int axis) const;
  // Where spare room along an axis goes, as a fraction: 0 to the left or top.
  [[nodiscard]] float AlignmentAlong(int axis) const;
  // A child's current size along an axis.
  [[nodiscard]] static float CurrentSize(const RectTransform& child, int axis);
  // Places a child by its upper-left corner, measured right and down from the group's
  // upper-left corner, with the given size.
  static void PlaceChild(RectTransform& child, float left, float top, float width, float height);
};

}  // namespace engine
