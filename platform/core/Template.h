#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "platform/core/MissingReferenceError.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeName.h"

namespace engine {

// A template ("prefab") of objects whose root carries a T: a function that builds a fresh
// object tree at the scene root, wires its internal references and returns the root's T.
// Scene::Instantiate (or Object::Instantiate) builds one and places it:
//
//   Template<Node> objectPrefab = Template<Node>([] () -> Node& { ... });
//   Node& node = Instantiate(objectPrefab, position, Vector3{}, &transform());
//
// A template is cheap to copy; copies build the same tree. A template of a derived type can
// stand for one of its base (a Template<Label> is a Template<Graphic>). A default-made
// template is unset: building it raises MissingReferenceError, as a missing scene reference
// does.
template <class T>
class Template {
 public:
  using Builder = std::function<T&()>;

  Template() = default;
  explicit Template(Builder build) : build_(std::move(build)) {}

  template <class U>
  requires(std::derived_from<U, T> && !std::same_as<U, T>)
      Template(const Template<U>& other)  // NOLINT(google-explicit-constructor): a base's template
      : build_([other]() -> T& { return other.Build(); }) {}

  [[nodiscard]] bool IsSet() const { return static_cast<bool>(build_); }
  explicit operator bool() const { return IsSet(); }

  // Builds one tree at the scene root and returns the T on its root. Scene::Instantiate holds
  // the creation steps back until the tree is placed; call it rather than this.
  T& Build() const {
    static_assert(std::derived_from<T, Component>, "a template's root is a component");
    if (!build_) {
      throw MissingReferenceError("template of " + TypeName<T>());
    }
    return build_();
  }

 private:
  Builder build_;
};

template <class T>
T& Object::Instantiate(const Template<T>& original, Transform* parent) {
  return SceneFor(parent).Instantiate(original, parent);
}

template <class T>
T& Object::Instantiate(const Template<T>& original, Vector3 worldPosition, Transform* parent) {
  return SceneFor(parent).Instantiate(original, worldPosition, parent);
}

template <class T>
T& Object::Instantiate(const Template<T>& original, Vector3 worldPosition, Vector3 worldEulerAngles,
                       Transform* parent) {
  return SceneFor(parent).Instantiate(original, worldPosition, worldEulerAngles, parent);
}

}  // namespace engine
