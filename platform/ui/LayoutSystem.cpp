#include "platform/ui/LayoutSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// The topmost object above (or at) `object` in an unbroken chain of objects with a layout
// component: a rebuild from there reaches everything the change can move.
GameObject& LayoutRoot(GameObject& object) {
  GameObject* root = &object;
  for (GameObject* up = object.parent(); up != nullptr && up->GetComponent<LayoutController>();
       up = up->parent()) {
    root = up;
  }
  return *root;
}

}  // namespace

LayoutSystem& LayoutSystem::Current() {
  return Engine::Current().System<LayoutSystem>();
}

void LayoutSystem::Track(Component& controller) {
  auto* layout = dynamic_cast<LayoutController*>(&controller);
  if (layout != nullptr) {
    entries_.push_back({Ref<Component>(controller), layout, 0});
  }
}

void LayoutSystem::Untrack(const Component& controller) {
  for (Entry& entry : entries_) {
    if (entry.component.Id() == controller.Id()) {
      entry.component = nullptr;  // swept by the next pass
    }
  }
}

int LayoutSystem::LayOutChanged() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.component; });
  dirtyRoots_.clear();
  for (Entry& entry : entries_) {
    if (DigestOf(entry) == entry.digest) {
      continue;
    }
    const Ref<GameObject> root(LayoutRoot(entry.component->gameObject()));
    if (std::find(dirtyRoots_.begin(), dirtyRoots_.end(), root) == dirtyRoots_.end()) {
      dirtyRoots_.push_back(root);
    }
  }
  int rebuilt = 0;
  for (const Ref<GameObject>& root : dirtyRoots_) {
    if (auto* rect = root ? dynamic_cast<RectTransform*>(&root->transform()) : nullptr) {
      LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
      ++rebuilt;
    }
  }
  if (!dirtyRoots_.empty()) {
    // What the rebuild settled is the new baseline.
    for (Entry& entry : entries_) {
      if (entry.component) {
        entry.digest = DigestOf(entry);
      }
    }
  }
  return rebuilt;
}

std::uint64_t LayoutSystem::DigestOf(const Entry& entry) {
  LayoutDigest digest;
  entry.controller->DigestInputs(digest);
  const std::uint64_t value = digest.value();
  return value == 0 ? 1 : value;
}

}  // namespace engine
