/*
 * Gives each engine object an id on construction and retires it on destruction, which is what lets
 * weak references notice a dead target. The destroy and keep calls only forward to the scene that
 * owns the object.
 */
#include "platform/core/Object.h"

#include <vector>

#include "platform/core/Engine.h"

namespace engine {
namespace {

// The table behind weak references. Slots are reused; the generation tells reuses apart.
struct Registry {
  std::vector<std::uint32_t> generations{0};  // slot 0 is never handed out
  std::vector<bool> alive{false};
  std::vector<std::uint32_t> freeSlots;

  // The first object gets {1, 1}. Once it is released, the next takes slot 1 again as {1, 2}, so
  // the old id no longer matches.
  ObjectId Acquire() {
    std::uint32_t index;
    if (!freeSlots.empty()) {
      index = freeSlots.back();
      freeSlots.pop_back();
    } else {
      index = static_cast<std::uint32_t>(generations.size());
      generations.push_back(0);
      alive.push_back(false);
    }
    // On wrap-around 0 is skipped, since it marks an id that names nothing.
    if (++generations[index] == 0) {
      generations[index] = 1;
    }
    alive[index] = true;
    return {index, generations[index]};
  }

  // The generation stays as it is until the slot is reused; the alive flag alone retires the id
  // meanwhile.
  void Release(ObjectId id) {
    alive[id.index] = false;
    freeSlots.push_back(id.index);
  }
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() : id_(TheRegistry().Acquire()) {}

// Runs after the derived destructors, so the id still resolves while they execute.
Object::~Object() {
  TheRegistry().Release(id_);
}

bool Object::IsAlive(ObjectId id) {
  const Registry& registry = TheRegistry();
  return id.generation != 0 && id.index < registry.generations.size() && registry.alive[id.index] &&
         registry.generations[id.index] == id.generation;
}

int Object::LiveCount() {
  const Registry& registry = TheRegistry();
  // With 5 slots and 1 of them free, 3 objects live: slot 0 is not counted.
  return static_cast<int>(registry.generations.size() - 1 - registry.freeSlots.size());
}

void Object::Destroy(GameObject& object) {
  object.scene().Destroy(object);
}
void Object::Destroy(Component& component) {
  component.scene().Destroy(component);
}
void Object::DestroyImmediate(GameObject& object) {
  object.scene().DestroyImmediate(object);
}
void Object::DestroyImmediate(Component& component) {
  component.scene().DestroyImmediate(component);
}
Scene& Object::SceneFor(const Transform* parent) {
  return parent != nullptr ? parent->gameObject().scene() : Engine::Current().ActiveScene();
}

void Object::DontDestroyOnLoad(GameObject& object) {
  object.scene().KeepAcrossLoads(object);
}

}  // namespace engine
