/*
 * Keeps the object tree and its cached activity flags in step. Each object is owned by one list,
 * its parent's children or the scene's roots, and a move carries the owning pointer from one list
 * to the other. Changes to the tree, the active flags or the attached components are reported
 * through StructureChanged, which is how cached lookups notice them. Activity flags are refreshed
 * first and lifecycle steps run afterwards, so those steps see the new state.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"

namespace engine {

// The object has no transform yet, so the caller must install one before anything calls
// transform(). Without a parent a running engine is needed, as Current throws otherwise.
GameObject& GameObject::CreateEmpty(std::string name, Transform* parent) {
  Scene& scene = parent != nullptr ? parent->gameObject().scene() : Engine::Current().ActiveScene();
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject& created = *object;
  created.scene_ = &scene;
  scene.StructureChanged();
  if (parent != nullptr) {
    created.parent_ = &parent->gameObject();
    created.activeInHierarchy_ = created.parent_->activeInHierarchy_;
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
  // Goes in front, so the transform stays the first component even if others were attached before
  // it.
  components_.insert(components_.begin(), std::move(transform));
  transform_->OnParentChanged();
}

// Reads only the parent's cached flag, so that must already be right; the recursion ensures it by
// going from the top down. With A over B over C and B itself switched off, switching A off changes
// A, finds B already inactive and never visits C.
void GameObject::RefreshActiveInHierarchy() {
  const bool active = active_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  if (active == activeInHierarchy_) {
    return;  // the subtree below already follows
  }
  activeInHierarchy_ = active;
  for (const auto& child : children_) {
    child->RefreshActiveInHierarchy();
  }
}

// A mark on an ancestor counts too, since destroying an object takes everything it owns with it.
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
  // Taken before the flag changes, because FollowActivation compares old with new. Switching on a
  // child of an inactive parent sets active_ but leaves both values false, so no steps run.
  const bool wasActive = activeInHierarchy();
  active_ = active;
  scene_->StructureChanged();
  RefreshActiveInHierarchy();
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
  // The reference is taken before the pointer is moved into the list, which leaves component null.
  Component& added = *component;
  components_.push_back(std::move(component));
  scene_->StructureChanged();
  scene_->ComponentAdded(added);
}

// Refreshes the activity flags but runs no lifecycle steps; those are left to FollowActivation,
// which needs the activity from before the move.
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
  scene_->StructureChanged();
  parent_ = newParent;
  if (newParent != nullptr) {
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->AddRoot(std::move(self));
  }
  RefreshActiveInHierarchy();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

int GameObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// An index out of range is clamped to the ends. The rotation shifts only the objects between the
// two places: in A B C D, moving B to 3 gives A C D B, and moving D to 1 gives A D B C.
void GameObject::MoveToSiblingIndex(int index) {
  auto& siblings = Siblings();
  const int last = static_cast<int>(siblings.size()) - 1;
  const int to = std::clamp(index, 0, last);
  const int from = SiblingIndex();
  if (from == to) {
    return;
  }
  scene_->StructureChanged();
  const auto at = siblings.begin();
  if (from < to) {
    std::rotate(at + from, at + from + 1, at + to + 1);
  } else {
    std::rotate(at + to, at + from, at + from + 1);
  }
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  scene_->StructureChanged();
  if (parent_ == nullptr) {
    return scene_->TakeRoot(*this);
  }
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& child) { return child.get() == this; });
  // Ownership is taken out before the erase, which would otherwise destroy this object. The
  // activity flag still reflects the old parent until the caller refreshes it.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

}  // namespace engine
