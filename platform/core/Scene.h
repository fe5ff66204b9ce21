#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {

template <class T>
class Template;

// The loaded scene: its root objects (those kept across loads among them), the lookups of
// components in it, and destruction. Everything else about frames lives in Engine.
class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // The first component of type T on an active object, in hierarchy order, or nullptr.
  template <class T>
  [[nodiscard]] T* FindFirst() const {
    T* found = nullptr;
    Walk([&](GameObject& object) {
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }

  // How many components of type T sit on active objects.
  template <class T>
  [[nodiscard]] int Count() const {
    int count = 0;
    Walk([&](GameObject& object) {
      count += static_cast<int>(object.GetComponents<T>().size());
      return true;
    });
    return count;
  }

  // The first active object with this name, or nullptr.
  [[nodiscard]] GameObject* FindObject(std::string_view name) const;

  // Builds a template under `parent` in local space (its root keeps the local position,
  // rotation and scale the template gave it), or at the root, and returns the T on its root.
  // The tree's creation and shown steps run once it is placed, before this returns.
  template <class T>
  T& Instantiate(const Template<T>& original, Transform* parent = nullptr) {
    Batch batch(*this);
    T& root = original.Build();
    Place(root.gameObject(), parent);
    return root;
  }
  // Builds a template under `parent` (or at the root) and puts its root at a world position
  // and, when given, world Euler angles (degrees).
  template <class T>
  T& Instantiate(const Template<T>& original, Vector3 worldPosition, Transform* parent) {
    Batch batch(*this);
    T& root = original.Build();
    Place(root.gameObject(), parent, worldPosition);
    return root;
  }
  template <class T>
  T& Instantiate(const Template<T>& original, Vector3 worldPosition, Vector3 worldEulerAngles,
                 Transform* parent = nullptr) {
    Batch batch(*this);
    T& root = original.Build();
    Place(root.gameObject(), parent, worldPosition, worldEulerAngles);
    return root;
  }

  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);
  void KeepAcrossLoads(GameObject& object);

  // Holds back creation and shown steps while a scene or a template is assembled, so that
  // they run once every field is set: all creation steps first, then all shown steps.
  class Batch {
   public:
    explicit Batch(Scene& scene);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Scene& scene_;
  };
  [[nodiscard]] bool InBatch() const { return batchDepth_ > 0; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Lifecycle;

  // Visits active objects depth first until the visitor returns false.
  template <class F>
  void Walk(F&& visit) const {
    for (const auto& root : roots_) {
      if (!WalkFrom(*root, visit)) {
        return;
      }
    }
  }
  template <class F>
  static bool WalkFrom(GameObject& object, F& visit) {
    if (!object.activeSelf() || object.destroying_) {
      return true;
    }
    if (!visit(object)) {
      return false;
    }
    for (size_t i = 0; i < object.children().size(); ++i) {
      if (!WalkFrom(*object.children()[i], visit)) {
        return false;
      }
    }
    return true;
  }

  // Moves a freshly built template's root under its parent, in local space, and then to the
  // world position and angles given.
  static void Place(GameObject& root, Transform* parent,
                    std::optional<Vector3> worldPosition = std::nullopt,
                    std::optional<Vector3> worldEulerAngles = std::nullopt);
  void AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject& object);
  void ComponentAdded(Component& component);
  void DeferActivation(GameObject& object);
  void FlushDestroyed();
  void UnloadAllButKept();
  void EndBatch();

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  std::vector<Ref<Component>> batchAdded_;
  std::vector<Ref<Component>> allComponents_;  // creation order: the per-frame walk
  int batchDepth_ = 0;
};

}  // namespace engine
