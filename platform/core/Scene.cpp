/*
 * Owns the root objects and carries out destruction and batched activation for them. Destroy only
 * queues; FlushDestroyed later empties the queues through DestroyImmediate, which runs the
 * Lifecycle steps and then frees the memory. New components are registered through ComponentAdded
 * and activated at once, or when the outermost Batch closes. Queues and lists hold weak
 * references, so entries whose target has died are skipped.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::FindObject(std::string_view name, bool includeInactive) const {
  GameObject* found = nullptr;
  Walk(
      [&](GameObject& object) {
        if (object.name() != name) {
          return Visit::Continue;
        }
        found = &object;
        return Visit::Stop;
      },
      includeInactive);
  return found;
}

// The parent is set first, so that the world position and angles are applied last and are not
// shifted by the move under it.
void Scene::Place(GameObject& root, Transform* parent, std::optional<Vector3> worldPosition,
                  std::optional<Vector3> worldEulerAngles) {
  Transform& transform = root.transform();
  if (parent != nullptr) {
    transform.SetParent(parent, false);
  }
  if (worldPosition) {
    transform.SetPosition(*worldPosition);
  }
  if (worldEulerAngles) {
    transform.SetEulerAngles(*worldEulerAngles);
  }
}

void Scene::Destroy(GameObject& object) {
  // Keeps an object from being queued twice or while its destruction is already running.
  if (object.pendingDestroy_ || object.destroying_) {
    return;
  }
  object.pendingDestroy_ = true;
  pendingObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (&component == &component.gameObject().transform()) {
    Log::Error("A transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  // A component may be queued twice: the second reference is dead by the time the queue reaches
  // it.
  pendingComponents_.emplace_back(&component);
}

void Scene::DestroyImmediate(GameObject& object) {
  if (object.destroying_) {
    return;
  }
  Ref<GameObject> ref(object);
  Lifecycle::DestroyTree(object);
  // A destroy step may already have freed the object. Otherwise its owner hands over the pointer,
  // and resetting that frees it here.
  if (ref) {
    ref->DetachFromOwner().reset();
  }
}

void Scene::DestroyImmediate(Component& component) {
  if (&component == &component.gameObject().transform()) {
    Log::Error("A transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  Ref<Component> ref(component);
  Lifecycle::DestroyOne(component);
  if (!ref) {
    return;
  }
  auto& owned = ref->gameObject().components_;
  // Searched for only after the steps have run, since they may have changed the list.
  auto it =
      std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == ref.Get(); });
  if (it != owned.end()) {
    owned.erase(it);
  }
}

void Scene::KeepAcrossLoads(GameObject& object) {
  if (object.parent() != nullptr) {
    // UnloadAllButKept looks at the flag on roots alone, so a child has to become a root to
    // survive.
    object.transform().SetParent(nullptr, true);
  }
  object.keptAcrossLoads_ = true;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

// The object must be one of the roots. Ownership passes to the caller, and dropping the result
// destroys the object.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(),
                         [&](const auto& root) { return root.get() == &object; });
  std::unique_ptr<GameObject> taken = std::move(*it);
  roots_.erase(it);
  return taken;
}

void Scene::ComponentAdded(Component& component) {
  Ref<Component> ref(component);
  allComponents_.push_back(ref);
  // Each component enters the frame list, since it may need a start step; RunFrame drops it later
  // if it has no per-frame step.
  frameComponents_.push_back(ref);
  if (InBatch()) {
    batchAdded_.push_back(ref);
    return;
  }
  if (component.gameObject().activeInHierarchy()) {
    Lifecycle::Activate({ref});
  }
}

// The subtree may already be listed here from ComponentAdded. Duplicates do no harm, as the
// created_ and shown_ flags let each step run once.
void Scene::DeferActivation(GameObject& object) {
  for (const Ref<Component>& component : Lifecycle::Collect(object)) {
    batchAdded_.push_back(component);
  }
}

void Scene::FlushDestroyed() {
  // Destroy steps may destroy more; keep going until nothing is left.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // Taken out of the member first, so that requests made by destroy steps collect in a fresh
    // queue for the next round.
    std::vector<Ref<Component>> components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (const Ref<Component>& component : components) {
      if (component) {
        DestroyImmediate(*component);
      }
    }
    std::vector<Ref<GameObject>> objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (const Ref<GameObject>& object : objects) {
      if (object) {
        DestroyImmediate(*object);
      }
    }
  }
  // Swept once after all rounds, and only if something died, because it visits every component.
  if (componentsDestroyed_) {
    componentsDestroyed_ = false;
    std::erase_if(allComponents_, [](const Ref<Component>& c) { return !c; });
  }
}

void Scene::UnloadAllButKept() {
  // Gathered first, because destroying a root removes it from the list being walked.
  std::vector<Ref<GameObject>> doomed;
  for (const auto& root : roots_) {
    if (!root->keptAcrossLoads_) {
      doomed.emplace_back(root.get());
    }
  }
  for (const Ref<GameObject>& object : doomed) {
    if (object) {
      DestroyImmediate(*object);
    }
  }
  // Destroy steps of the old scene may have asked for more, kept objects among them.
  FlushDestroyed();
}

Scene::Batch::Batch(Scene& scene) : scene_(scene) {
  ++scene_.batchDepth_;
}

Scene::Batch::~Batch() {
  scene_.EndBatch();
}

void Scene::EndBatch() {
  // Only the outermost batch activates: closing an inner one takes the depth from 2 to 1 and
  // returns.
  if (--batchDepth_ > 0) {
    return;
  }
  // Emptied before activation, because a creation step may open and close a batch of its own,
  // which must activate only what it added.
  std::vector<Ref<Component>> added = std::move(batchAdded_);
  batchAdded_.clear();
  Lifecycle::Activate(added);
}

}  // namespace engine
