#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {

class Clock;
class InvokeScheduler;
class RoutineScheduler;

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

  // The schedulers the scene's objects use: their objects reach them through the scene.
  [[nodiscard]] Clock& clock() const { return *clock_; }
  [[nodiscard]] RoutineScheduler& routines() const { return *routines_; }
  [[nodiscard]] InvokeScheduler& invokes() const { return *invokes_; }
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Walks every root object and its subtree in order (see GameObject::Walk). Returns false
  // when the visitor stopped the walk.
  template <class F>
  bool Walk(F&& visit, bool includeInactive = false) const {
    // By index: a visitor may add roots.
    for (size_t i = 0; i < roots_.size(); ++i) {
      if (!roots_[i]->Walk(visit, includeInactive)) {
        return false;
      }
    }
    return true;
  }

  // The first component of type T on an object in the scene, in hierarchy order, or nullptr.
  template <class T>
  [[nodiscard]] T* FindFirst() const {
    T* found = nullptr;
    Walk([&](GameObject& object) {
      found = object.GetComponent<T>();
      return found != nullptr ? Visit::Stop : Visit::Continue;
    });
    return found;
  }

  // How many components of type T sit on objects in the scene.
  template <class T>
  [[nodiscard]] int Count() const {
    int count = 0;
    Walk([&](GameObject& object) {
      for (const auto& component : object.components()) {
        count += dynamic_cast<T*>(component.get()) != nullptr && !component->IsBeingDestroyed();
      }
    });
    return count;
  }

  // Every component of type T on objects in the scene (or on every object, with
  // includeInactive), in hierarchy order.
  template <class T>
  [[nodiscard]] std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> found;
    Walk([&found](GameObject& object) { object.AppendComponents(found); }, includeInactive);
    return found;
  }

  // Moves on whenever what a lookup can find may have changed: an object or component made or
  // destroyed, an object moved, reordered, activated or deactivated. Lookups made every frame
  // keep their result until it moves (see CachedLookup).
  [[nodiscard]] std::uint64_t structureVersion() const { return structureVersion_; }
  void StructureChanged() { ++structureVersion_; }

  // A component that has not started was created or activated, so its start step waits for
  // the next frame's walk; only then does the walk look for starts (in every other frame it
  // runs the per-frame steps alone).
  void StartsPending() { startsPending_ = true; }
  [[nodiscard]] bool TakeStartsPending() { return std::exchange(startsPending_, false); }

  // How many components the per-frame walk visits: those still to start and those with a
  // per-frame step. The others cost nothing per frame.
  [[nodiscard]] size_t FrameWalkSize() const { return frameComponents_.size(); }

  // The first object in the scene with this name (or of all objects, with includeInactive),
  // in hierarchy order, or nullptr.
  [[nodiscard]] GameObject* FindObject(std::string_view name, bool includeInactive = false) const;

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

  // Moves a freshly built template's root under its parent, in local space, and then to the
  // world position and angles given.
  static void Place(GameObject& root, Transform* parent,
                    std::optional<Vector3> worldPosition = std::nullopt,
                    std::optional<Vector3> worldEulerAngles = std::nullopt);
  void Attach(Clock& clock, RoutineScheduler& routines, InvokeScheduler& invokes) {
    clock_ = &clock;
    routines_ = &routines;
    invokes_ = &invokes;
  }
  void AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject& object);
  void ComponentAdded(Component& component);
  void DeferActivation(GameObject& object);
  void FlushDestroyed();
  void UnloadAllButKept();
  void EndBatch();

  std::string name_;
  Clock* clock_ = nullptr;
  RoutineScheduler* routines_ = nullptr;
  InvokeScheduler* invokes_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  std::vector<Ref<Component>> batchAdded_;
  std::vector<Ref<Component>> allComponents_;  // creation order
  // Those of allComponents_ still to start or with a per-frame step: the per-frame walk.
  std::vector<Ref<Component>> frameComponents_;
  bool componentsDestroyed_ = false;
  bool startsPending_ = false;
  std::uint64_t structureVersion_ = 0;  // since allComponents_ was last swept
  int batchDepth_ = 0;
};

}  // namespace engine
