#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace engine {
namespace {

// Lets a point on the edge count as inside after rounding in the transform.
constexpr float kEdgeTolerance = 1e-5f;

}  // namespace

Vector2 CircleCollider2D::worldCenter() const {
  return transform().TransformPoint(Vector3(offset())).xy();
}

float CircleCollider2D::worldRadius() const {
  const Vector3 scale = transform().lossyScale();
  return radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
  const float r = worldRadius();
  const float distance = (world - worldCenter()).Length();
  return distance <= r + kEdgeTolerance * std::max(1.0f, r);
}

}  // namespace engine
