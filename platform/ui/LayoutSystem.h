#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class LayoutController;

// Runs the UI layout once a frame, in the layout phase (after destruction, before drawing, so
// before the next frame reads the pointer too), and only under what changed. Layout groups
// and size fitters register while they are shown; each pass compares a digest of what each
// one's layout reads with the digest of the pass before, and rebuilds, from the topmost
// layout component above it, each subtree where one differs. A pass in which nothing changed
// lays out nothing. LayoutRebuilder::ForceRebuildLayoutImmediate still lays out at once.
class LayoutSystem final : public EngineSystem {
 public:
  // The current engine's layout, made on first use.
  static LayoutSystem& Current();

  // Follows a layout component while it is shown; it is laid out in the next pass.
  void Track(Component& controller);
  void Untrack(const Component& controller);

  // Lays out what changed since the last pass; returns how many subtrees were rebuilt.
  int LayOutChanged();

 private:
  struct Entry {
    Ref<Component> component;
    LayoutController* controller = nullptr;
    std::uint64_t digest = 0;  // 0 before the first pass: it never matches
  };

  [[nodiscard]] static std::uint64_t DigestOf(const Entry& entry);

  std::vector<Entry> entries_;
  std::vector<Ref<GameObject>> dirtyRoots_;  // kept between passes so a pass allocates nothing
};

}  // namespace engine
