/*
 * Turns a UI element's layout values into the local position that the base Transform uses. Most
 * setters store their values and call Refresh, which places this element and then its UI children,
 * since their places depend on this rectangle. SetLocalPosition works backwards, from a position
 * to the anchored position. No final size is stored: rect() works it out from the parent's
 * rectangle at each call, up the chain of parents.
 */
#include "platform/ui/RectTransform.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"

namespace engine {
namespace {

float& Axis(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) {
  anchorMin_ = anchor;
  Refresh();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  anchorMax_ = anchor;
  Refresh();
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
  pivot_ = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  // Moving the pivot leaves rect() as it was, so the children need no refresh.
  anchoredPosition_ = position;
  RefreshPosition();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  sizeDelta_ = size;
  Refresh();
}

void RectTransform::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                          Vector2 sizeDelta) {
  // The layout places every child each frame; unchanged places cost nothing.
  if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && anchoredPosition == anchoredPosition_ &&
      sizeDelta == sizeDelta_) {
    return;
  }
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  Refresh();
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition_ - sizeDelta_.Scaled(pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  // Taken before either field changes, since offsetMin() reads both. With pivot 0.5, size 100 and
  // position 0, moving the offset from -50 to -30 gives shift 20, size 80 and position 10, so
  // offsetMax() stays 50.
  const Vector2 shift = offset - offsetMin();
  sizeDelta_ -= shift;
  anchoredPosition_ += shift.Scaled(Vector2{1.0f, 1.0f} - pivot_);
  Refresh();
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + sizeDelta_.Scaled(Vector2{1.0f, 1.0f} - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 shift = offset - offsetMax();
  sizeDelta_ += shift;
  anchoredPosition_ += shift.Scaled(pivot_);
  Refresh();
}

Rect RectTransform::rect() const {
  // In a parent 400 wide, anchors 0 to 1 and a delta of -20 give 380; with a centred pivot x is
  // then -190.
  const Vector2 size = ParentRect().Size().Scaled(anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Vector2 span = ParentRect().Size().Scaled(anchorMax_ - anchorMin_);
  // A reference into sizeDelta_, so the assignment below writes the field itself.
  float& delta = Axis(sizeDelta_, axis);
  if (delta == size - Axis(span, axis)) {
    return;
  }
  delta = size - Axis(span, axis);
  Refresh();
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  const Rect r = rect();
  corners[0] = TransformPoint({r.x, r.y, 0.0f});
  corners[1] = TransformPoint({r.x, r.y + r.height, 0.0f});
  corners[2] = TransformPoint({r.x + r.width, r.y + r.height, 0.0f});
  corners[3] = TransformPoint({r.x + r.width, r.y, 0.0f});
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
  return rect().Contains(InverseTransformPoint(world).xy());
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screen) const {
  Vector3 world{screen.x, screen.y, 0.0f};
  // With neither a canvas nor a main camera, the screen point itself is taken as the world point.
  if (const Canvas* canvas = gameObject().GetComponentInParent<Canvas>()) {
    world = canvas->ScreenToWorldPoint(screen);
  } else if (const Camera* camera = Camera::main()) {
    world = camera->ScreenToWorldPoint(world);
  }
  return InverseTransformPoint(world).xy();
}

void RectTransform::SetLocalPosition(Vector3 position) {
  anchoredPosition_ = position.xy() - AnchorReference();
  Transform::SetLocalPosition(position);
}

void RectTransform::Refresh() {
  RefreshPosition();
  RefreshChildren();
}

void RectTransform::OnParentChanged() {
  parentRect_ = dynamic_cast<const RectTransform*>(parent());
  Refresh();
}

Rect RectTransform::ParentRect() const {
  return parentRect_ ? parentRect_->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect area = ParentRect();
  // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.25 give a quarter
  // of the parent's width.
  const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_).Scaled(pivot_);
  return area.Min() + area.Size().Scaled(anchor);
}

void RectTransform::RefreshPosition() {
  const Vector2 place = AnchorReference() + anchoredPosition_;
  // The base version is called because the override would write anchoredPosition_ back from the
  // sum. The z value is kept.
  Transform::SetLocalPosition({place.x, place.y, localPosition().z});
}

void RectTransform::RefreshChildren() {
  for (const auto& child : gameObject().children()) {
    if (auto* rectChild = dynamic_cast<RectTransform*>(&child->transform())) {
      rectChild->Refresh();
    }
  }
}

}  // namespace engine
