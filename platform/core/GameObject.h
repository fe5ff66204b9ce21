#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/HideFlags.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene: a name, an active flag, a transform, components and children, all
// owned by it. Create objects with GameObject::Create; destroy them through Object::Destroy.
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
  [[nodiscard]] bool activeInHierarchy() const;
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
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_) {
        found.push_back(match);
      }
    }
    return found;
  }

  // On this object or the first among its descendants, depth first; inactive ones are skipped
  // unless includeInactive.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) {
      return nullptr;
    }
    if (T* own = GetComponent<T>()) {
      return own;
    }
    for (const auto& child : children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
        return found;
      }
    }
    return nullptr;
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
