/*
 * Walks from an object up through its parents once per question, testing the groups found on the
 * way; the three static queries share that walk and differ only in the test they pass.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace engine {
namespace {

template <class F>
bool AllGroupsAbove(const GameObject& object, F&& test) {
  for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
    bool passes = true;
    at->ForEachComponent<CanvasGroup>(
        [&](const CanvasGroup& group) { passes = passes && test(group); });
    if (!passes) {
      return false;
    }
  }
  return true;
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
  float product = 1.0f;
  AllGroupsAbove(object, [&](const CanvasGroup& group) {
    product *= group.alpha;
    // Passing each group keeps the walk going up to the root, so no factor is left out; without
    // groups the product stays 1.
    return true;
  });
  return product;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  return AllGroupsAbove(object, [](const CanvasGroup& group) { return group.interactable; });
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  return AllGroupsAbove(object, [](const CanvasGroup& group) { return group.blocksRaycasts; });
}

}  // namespace engine
