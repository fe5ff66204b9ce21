#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

// A circular hit area around the object's position plus the offset. The radius grows with
// the object's world scale, taking the larger of its x and y, so the circle stays a circle.
class CircleCollider2D : public Collider2D {
 public:
  [[nodiscard]] float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }

  // The circle's centre and radius in world units.
  [[nodiscard]] Vector2 worldCenter() const;
  [[nodiscard]] float worldRadius() const;

  [[nodiscard]] bool OverlapPoint(Vector2 world) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
