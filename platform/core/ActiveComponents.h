#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

// The components of type T (a class or an interface such as Drawable) on the objects of the
// scene that are active in the hierarchy, in hierarchy order: depth first, each object's own
// components before its children's. Drawing and point queries walk the scene this way.
template <class T>
void AppendActiveComponents(const GameObject& object, std::vector<T*>& found) {
  if (!object.activeSelf()) {
    return;
  }
  for (T* component : object.GetComponents<T>()) {
    found.push_back(component);
  }
  for (const auto& child : object.children()) {
    AppendActiveComponents(*child, found);
  }
}

template <class T>
[[nodiscard]] std::vector<T*> ActiveComponents(const Scene& scene) {
  std::vector<T*> found;
  for (const auto& root : scene.roots()) {
    AppendActiveComponents(*root, found);
  }
  return found;
}

}  // namespace engine
