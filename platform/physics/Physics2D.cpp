/*
 * Walks the active scene depth first, handing the best hit so far down the recursion by reference,
 * so one pass answers the query without a list or a sort.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/Collider2D.h"
#include "platform/core/Engine.h"

namespace engine {
namespace {

// Keeps in `top` the collider drawn on top among those under the point.
void FindIn(const GameObject& object, Vector2 world, Collider2D*& top) {
  if (!object.activeSelf()) {
    return;
  }
  for (Collider2D* collider : object.GetComponents<Collider2D>()) {
    // Using >= lets the later collider win a tie: of orders 0, 2, 2 the third stays.
    if (collider->enabled() && collider->OverlapPoint(world) &&
        (top == nullptr || collider->sortingOrder() >= top->sortingOrder())) {
      top = collider;
    }
  }
  for (const auto& child : object.children()) {
    FindIn(*child, world, top);
  }
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
  Collider2D* top = nullptr;
  for (const auto& root : Engine::Current().ActiveScene().roots()) {
    FindIn(*root, world, top);
  }
  return top;
}

}  // namespace engine
