#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Vector3.h"

namespace engine {

class GameObject;
class Component;
class Scene;
class Transform;

template <class T>
class Template;

// Identifies one engine object for its lifetime. A slot index plus the generation the slot
// had when the object took it: once the object is gone the slot's generation moves on and
// every id that names the old object stops resolving.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  constexpr bool operator==(const ObjectId&) const = default;
};

// Base of everything a weak reference can point at: game objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  [[nodiscard]] ObjectId Id() const { return id_; }
  // Whether the object with this id still exists.
  [[nodiscard]] static bool IsAlive(ObjectId id);
  // How many objects exist now, in every scene and outside them; for tests and diagnostics.
  [[nodiscard]] static int LiveCount();

  // Destroys a game object (with its children) or a component at the end of the frame.
  static void Destroy(GameObject& object);
  static void Destroy(Component& component);
  // Destroys it now: its destroy steps run and it is removed before this returns.
  static void DestroyImmediate(GameObject& object);
  static void DestroyImmediate(Component& component);
  // Keeps a game object (moved to the scene root) alive across scene loads.
  static void DontDestroyOnLoad(GameObject& object);

  // Builds a template in the scene of `parent` (the active scene at the root) and returns the
  // T on its root; see Scene::Instantiate. Defined with Template, in Template.h.
  template <class T>
  static T& Instantiate(const Template<T>& original, Transform* parent = nullptr);
  template <class T>
  static T& Instantiate(const Template<T>& original, Vector3 worldPosition, Transform* parent);
  template <class T>
  static T& Instantiate(const Template<T>& original, Vector3 worldPosition,
                        Vector3 worldEulerAngles, Transform* parent = nullptr);

 protected:
  // The scene a template instantiated under `parent` joins.
  static Scene& SceneFor(const Transform* parent);

 private:
  ObjectId id_;
};

}  // namespace engine
