#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace engine {

// The components of type T in a scene (as Scene::FindAll finds them, in hierarchy order),
// kept between calls and found again only after the scene's structure changed. For lookups
// made every frame, which would otherwise walk the whole scene each time.
template <class T>
class CachedLookup {
 public:
  // The components, current for the scene as it is now; a listed one may have been destroyed
  // since by a step that ran after the list was taken, so callers check each Ref.
  const std::vector<Ref<T>>& In(const Scene& scene) {
    if (scene_ != &scene || version_ != scene.structureVersion()) {
      found_.clear();
      for (T* component : scene.FindAll<T>()) {
        found_.emplace_back(component);
      }
      scene_ = &scene;
      version_ = scene.structureVersion();
    }
    return found_;
  }

 private:
  const Scene* scene_ = nullptr;
  std::uint64_t version_ = 0;
  std::vector<Ref<T>> found_;
};

}  // namespace engine
