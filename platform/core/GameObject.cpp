#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"

namespace engine {

GameObject& GameObject::CreateEmpty(std::string name, Transform* parent) {
  Scene& scene = Engine::Current().ActiveScene();
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject& created = *object;
  created.scene_ = &scene;
  if (parent != nullptr) {
    created.parent_ = &parent->gameObject();
    created.parent_->children_.push_back(std::move(object));
  } else {
    scene.AddRoot(std::move(object));
  }
  return created;
}

GameObject::~GameObject() {
  // Children go first so that nothing outlives what it hangs from.
  children_.clear();
  components_.clear();
}

void GameObject::InstallTransform(std::unique_ptr<Transform> transform) {
  transform->gameObject_ = this;
  transform->created_ = true;  // a transform has no steps of its own
  transform_ = transform.get();
  components_.insert(components_.begin(), std::move(transform));
  transform_->OnParentChanged();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (!object->active_) {
      return false;
    }
  }
  return true;
}

bool GameObject::IsPendingDestroy() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (object->pendingDestroy_) {
      return true;
    }
  }
  return false;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) {
    return;
  }
  const bool wasActive = activeInHierarchy();
  active_ = active;
  FollowActivation(wasActive);
}

void GameObject::FollowActivation(bool wasActiveInHierarchy) {
  const bool active = activeInHierarchy();
  if (active == wasActiveInHierarchy || destroying_) {
    return;
  }
  if (!active) {
    Lifecycle::DeactivateTree(*this);
  } else if (scene_->InBatch()) {
    scene_->DeferActivation(*this);
  } else {
    Lifecycle::ActivateTree(*this);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  scene_->ComponentAdded(added);
}

void GameObject::AttachTo(GameObject* newParent) {
  if (newParent == parent_) {
    return;
  }
  for (const GameObject* up = newParent; up != nullptr; up = up->parent_) {
    if (up == this) {
      return;  // an object cannot hang below itself
    }
  }
  std::unique_ptr<GameObject> self = DetachFromOwner();
  parent_ = newParent;
  if (newParent != nullptr) {
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->AddRoot(std::move(self));
  }
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  if (parent_ == nullptr) {
    return scene_->TakeRoot(*this);
  }
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& child) { return child.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

}  // namespace engine
