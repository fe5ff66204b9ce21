#include "platform/core/Transform.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/GameObject.h"

namespace engine {
namespace {

Vector2 Rotate(Vector2 v, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float SafeDivide(float a, float b) {
  return b == 0.0f ? 0.0f : a / b;
}

}  // namespace

Transform* Transform::parent() const {
  GameObject* parentObject = gameObject().parent();
  return parentObject ? &parentObject->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector2 scaled{local.x * localScale_.x, local.y * localScale_.y};
  const Vector2 turned = Rotate(scaled, localEuler_.z);
  const Vector3 inParent{localPosition_.x + turned.x, localPosition_.y + turned.y,
                         localPosition_.z + local.z * localScale_.z};
  const Transform* up = parent();
  return up ? up->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* up = parent();
  const Vector3 inParent = up ? up->InverseTransformPoint(world) : world;
  const Vector2 turned = Rotate(inParent.xy() - localPosition_.xy(), -localEuler_.z);
  return {SafeDivide(turned.x, localScale_.x), SafeDivide(turned.y, localScale_.y),
          SafeDivide(inParent.z - localPosition_.z, localScale_.z)};
}

Vector3 Transform::position() const {
  const Transform* up = parent();
  return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* up = parent();
  SetLocalPosition(up ? up->InverseTransformPoint(world) : world);
}

Vector3 Transform::eulerAngles() const {
  const Transform* up = parent();
  return up ? up->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vector3 angles) {
  const Transform* up = parent();
  localEuler_ = up ? angles - up->eulerAngles() : angles;
}

Vector3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up ? up->lossyScale().Scaled(localScale_) : localScale_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  const Vector3 worldPosition = position();
  const Vector3 worldAngles = eulerAngles();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();
  gameObject().AttachTo(newParent ? &newParent->gameObject() : nullptr);
  OnParentChanged();
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetEulerAngles(worldAngles);
    const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::One();
    localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)};
  }
  // Moving under an inactive parent hides, moving out of one shows; once the place is final.
  gameObject().FollowActivation(wasActive);
}

int Transform::childCount() const {
  return static_cast<int>(gameObject().children().size());
}

Transform& Transform::GetChild(int index) const {
  return gameObject().children().at(static_cast<size_t>(index))->transform();
}

int Transform::GetSiblingIndex() const {
  return gameObject().SiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
  gameObject().MoveToSiblingIndex(index);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace engine
