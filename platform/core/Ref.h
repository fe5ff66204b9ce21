#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/MissingReferenceError.h"
#include "platform/core/Object.h"
#include "platform/core/TypeName.h"

namespace engine {

// A weak reference to a game object or component. It never keeps its target alive and turns
// false once the target is destroyed; using it then raises MissingReferenceError instead of
// touching freed memory. Cheap to copy and compare.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): a missing reference
  Ref(T* target) : id_(target ? target->Id() : ObjectId{}), target_(target) {}  // NOLINT
  Ref(T& target) : id_(target.Id()), target_(&target) {}                        // NOLINT

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : id_(other.Id()), target_(other.Unchecked()) {}  // NOLINT

  // The target, or nullptr when it is missing or destroyed.
  [[nodiscard]] T* Get() const { return Object::IsAlive(id_) ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const { return &Require(); }
  T& operator*() const { return Require(); }

  // The target, raising MissingReferenceError when it is missing or destroyed.
  T& Require() const {
    T* target = Get();
    if (target == nullptr) {
      throw MissingReferenceError(TypeName<T>());
    }
    return *target;
  }

  // The same target seen as another type, or a missing reference when it is not one.
  template <class U>
  [[nodiscard]] Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  [[nodiscard]] ObjectId Id() const { return id_; }
  // The stored pointer without the liveness check; only for converting between Ref types.
  [[nodiscard]] T* Unchecked() const { return target_; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id_ == other.Id();
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  ObjectId id_;
  T* target_ = nullptr;
};

}  // namespace engine
