#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

// The components of type T (a class or an interface such as Drawable) on the objects in the
// scene, in hierarchy order: depth first, each object's own components before its children's.
template <class T>
[[nodiscard]] std::vector<T*> ActiveComponents(const Scene& scene) {
  return scene.FindAll<T>();
}

}  // namespace engine
