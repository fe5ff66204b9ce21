#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/HideFlags.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Visit.h"

namespace engine {

class Scene;

// A node of the scene: a name, an active flag, a transform, components and children, all
// owned by it. Create objects with GameObject::Create; destroy them through Object::Destroy.
//
// What counts as in the scene has one rule, which every walk and lookup (lifecycle, drawing,
// raycasts, layout, finding things) follows through Walk: an object is in the scene when it
// and all its ancestors are active and none is being destroyed. (An object that waits for
// destruction at the end of the frame still is.)
class GameObject final : public Object {
 public:
  // Creates an empty object in the active scene, under `parent` or at the root, with a
  // transform of type TransformT (Transform, or a UI rectangle).
  template <class TransformT = Transform>
  requires std::is_base_of_v<Transform, TransformT>
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr) {
    GameObject& object = CreateEmpty(std::move(name), parent);
    object.InstallTransform(std::make_unique<TransformT>());
    return object;
  }

  ~GameObject() override;

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The text form the log uses for an object.
  [[nodiscard]] std::string ToString() const { return name_ + " (GameObject)"; }

  [[nodiscard]] Transform& transform() const { return *transform_; }
  // The scene the object belongs to.
  [[nodiscard]] Scene& scene() const { return *scene_; }
  [[nodiscard]] GameObject* parent() const { return parent_; }
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const {
    return children_;
  }

  [[nodiscard]] bool activeSelf() const { return active_; }
  // Whether it and all its ancestors are active; kept up to date, so asking costs nothing.
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating runs the creation steps not yet run and the shown steps of everything that
  // becomes active; deactivating runs the hidden steps and ends the routines there.
  void SetActive(bool active);

  [[nodiscard]] int hideFlags() const { return hideFlags_; }
  void SetHideFlags(int flags) { hideFlags_ = flags; }

  // Whether this object (or an ancestor) is waiting for destruction at the end of the frame.
  [[nodiscard]] bool IsPendingDestroy() const;

  template <class T, class... Args>
  requires std::is_base_of_v<Component, T> T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_) {
        return match;
      }
    }
    return nullptr;
  }

  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }

  // Appends the components of type T (a class or an interface) on this object, in order.
  template <class T>
  void AppendComponents(std::vector<T*>& found) const {
    ForEachComponent<T>([&](T& match) { found.push_back(&match); });
  }

  // Calls `visit` with each component of type T (a class or an interface) on this object, in
  // order, gathering nothing: for the walks over every object in every frame. `visit` must
  // not add or remove components of this object.
  template <class T, class F>
  void ForEachComponent(F&& visit) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_) {
        visit(*match);
      }
    }
  }

  // Whether this object passes the scene's rule by itself: active and not being destroyed.
  // (Its ancestors are the walk's to check.)
  [[nodiscard]] bool CountsInScene() const { return active_ && !destroying_; }

  // The one walk of the hierarchy: visits this object and its subtree depth first, each
  // object before its children, children in sibling order, leaving out every object that
  // does not count in the scene (with its subtree) unless includeInactive. `visit` takes a
  // GameObject& and returns a Visit, or nothing for Continue. A visitor may add objects; those
  // may or may not be visited. Returns false when the visitor stopped the walk.
  template <class F>
  bool Walk(F&& visit, bool includeInactive = false) {
    if (!includeInactive && !CountsInScene()) {
      return true;
    }
    Visit next = Visit::Continue;
    if constexpr (std::is_void_v<std::invoke_result_t<F&, GameObject&>>) {
      visit(*this);
    } else {
      next = visit(*this);
    }
    if (next != Visit::Continue) {
      return next != Visit::Stop;
    }
    for (size_t i = 0; i < children_.size(); ++i) {
      if (!children_[i]->Walk(visit, includeInactive)) {
        return false;
      }
    }
    return true;
  }

  // On this object or the first among its descendants, depth first. Without includeInactive
  // only objects in the scene are searched (none when this one is not).
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) {
      return nullptr;
    }
    T* found = nullptr;
    Self().Walk(
        [&found](GameObject& object) {
          found = object.GetComponent<T>();
          return found != nullptr ? Visit::Stop : Visit::Continue;
        },
        includeInactive);
    return found;
  }

  // Every T on this object and its descendants, in walk order; inactive ones as above.
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) {
      return found;
    }
    Self().Walk([&found](GameObject& object) { object.AppendComponents(found); }, includeInactive);
    return found;
  }

  // On this object or the nearest ancestor that has one.
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
      if (T* found = object->GetComponent<T>()) {
        return found;
      }
    }
    return nullptr;
  }

  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
    return components_;
  }

 private:
  friend class Scene;
  friend class Transform;
  friend class Lifecycle;

  explicit GameObject(std::string name) : name_(std::move(name)) {}
  // Lookups are const; the walk hands out the objects it visits.
  [[nodiscard]] GameObject& Self() const { return const_cast<GameObject&>(*this); }
  // Sets activeInHierarchy for this object and its subtree from the flags above it.
  void RefreshActiveInHierarchy();
  // The list that holds this object: its parent's children or the scene's roots.
  [[nodiscard]] std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  // The place among its siblings (Transform's sibling order works through these).
  [[nodiscard]] int SiblingIndex() const;
  void MoveToSiblingIndex(int index);
  static GameObject& CreateEmpty(std::string name, Transform* parent);
  void InstallTransform(std::unique_ptr<Transform> transform);
  void Attach(std::unique_ptr<Component> component);
  // Moves the object under another parent (nullptr: the root) without touching its transform.
  void AttachTo(GameObject* newParent);
  // Runs the steps owed when a flag or a move changed whether this object is active in the
  // hierarchy: hidden steps, or creation and shown steps.
  void FollowActivation(bool wasActiveInHierarchy);
  std::unique_ptr<GameObject> DetachFromOwner();

  std::string name_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool destroying_ = false;
  bool keptAcrossLoads_ = false;
  int hideFlags_ = kHideNone;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
