#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace engine {

// Position, rotation and scale of a game object relative to its parent. The hierarchy itself
// (who owns whom) belongs to GameObject; the transform only does the arithmetic.
// Rotation is in degrees about z; the x and y angles are stored but turn nothing in 2D.
class Transform : public Component {
 public:
  [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  [[nodiscard]] Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 angles) { localEuler_ = angles; }
  [[nodiscard]] Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }

  // World-space position, rotation and scale.
  [[nodiscard]] Vector3 position() const;
  void SetPosition(Vector3 position);
  [[nodiscard]] Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 angles);
  [[nodiscard]] Vector3 lossyScale() const;

  // Local point to world point, and back.
  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

  // The parent's transform, or nullptr at the scene root.
  [[nodiscard]] Transform* parent() const;
  // Moves this object under `parent` (nullptr: the scene root). With worldPositionStays the
  // world position, rotation and scale are kept; otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] int childCount() const;
  [[nodiscard]] Transform& GetChild(int index) const;

  // The object's place among its siblings (its parent's children, or the scene's roots):
  // drawing, raycasts, layout and walks follow this order.
  [[nodiscard]] int GetSiblingIndex() const;
  // Moves the object to that place, clamped to the first and last; the others keep their
  // order.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 protected:
  // Called when the transform joins its object and whenever its parent changes, before a kept
  // world position is restored; UI rectangles recompute their place in the new parent here.
  virtual void OnParentChanged() {}

 private:
  friend class GameObject;

  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
