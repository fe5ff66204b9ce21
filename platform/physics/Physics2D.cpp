#include "platform/physics/Physics2D.h"

#include "platform/physics/Collider2D.h"
#include "platform/core/Engine.h"

namespace engine {
namespace {

Collider2D* FindIn(const GameObject& object, Vector2 world) {
  if (!object.activeSelf()) {
    return nullptr;
  }
  for (Collider2D* collider : object.GetComponents<Collider2D>()) {
    if (collider->enabled() && collider->OverlapPoint(world)) {
      return collider;
    }
  }
  for (const auto& child : object.children()) {
    if (Collider2D* found = FindIn(*child, world)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
  for (const auto& root : Engine::Current().ActiveScene().roots()) {
    if (Collider2D* found = FindIn(*root, world)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace engine
