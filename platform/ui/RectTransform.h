#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"

namespace engine {

// The transform of a UI element: a rectangle placed in its parent's rectangle by anchors (the
// fractions of the parent rectangle that its edges hang from), a pivot (the point of its own
// rectangle that it turns and scales about), an anchored position (the pivot's offset from the
// anchor point) and a size delta (its size beyond the anchors' span).
//
// The plain local position is derived from these values and kept up to date whenever any of
// them or the parent's rectangle changes, so a UI element's world position means the same as a
// sprite's. Setting the local or world position moves the anchored position to match.
class RectTransform : public Transform {
 public:
  RectTransform() = default;

  [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor);
  [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor);
  // Both anchors at once, which avoids passing through a stretch in between.
  void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
  [[nodiscard]] Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  [[nodiscard]] Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position);
  [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size);

  // Sets anchors, anchored position and size delta together, with one recomputation.
  void Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);

  // The lower-left corner's offset from the lower-left anchor point.
  [[nodiscard]] Vector2 offsetMin() const;
  // Moves the lower-left corner there, keeping the upper-right corner where it is.
  void SetOffsetMin(Vector2 offset);
  // The upper-right corner's offset from the upper-right anchor point.
  [[nodiscard]] Vector2 offsetMax() const;
  // Moves the upper-right corner there, keeping the lower-left corner where it is.
  void SetOffsetMax(Vector2 offset);

  // The rectangle in its own local space: the pivot sits at the origin.
  [[nodiscard]] Rect rect() const;
  // Makes the rectangle this wide (axis 0) or high (axis 1) under the current anchors, growing
  // around the pivot.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector3 (&corners)[4]) const;
  // Whether a world point, carried into local space, falls inside the rectangle.
  [[nodiscard]] bool ContainsWorldPoint(Vector3 world) const;

  // A screen point (pixels, lower-left origin) carried onto the plane of the nearest canvas
  // (through its camera) and into this rectangle's local space.
  [[nodiscard]] Vector2 ScreenPointToLocalPoint(Vector2 screen) const;

  // Sets the local position; the anchored position follows it.
  void SetLocalPosition(Vector3 position) override;

  // Recomputes the local position from the layout values, then the places of the UI children.
  void Refresh();

 protected:
  void OnParentChanged() override;

 private:
  // The parent's rectangle, or an empty one at the origin when the parent is no UI rectangle.
  [[nodiscard]] Rect ParentRect() const;
  // Where the anchored position is measured from, in the parent's local space.
  [[nodiscard]] Vector2 AnchorReference() const;
  void RefreshPosition();
  void RefreshChildren();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
  // The parent's UI rectangle, or nullptr; kept by OnParentChanged, which every change of
  // parent goes through, since the layout asks for it very often.
  const RectTransform* parentRect_ = nullptr;
};

}  // namespace engine
