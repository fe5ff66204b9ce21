#pragma once

#include <concepts>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

// A member function of an engine object (a component, usually) bound to that object by weak
// reference, with any leading arguments fixed. It is how game code hands its own methods to
// the engine as callbacks: button clicks, tween completions, published delayed calls and
// event listeners all take one.
//
//   button.onClick.AddListener(Bind(this, &Setting::OnClickSettingBtn));
//   musicBtn->onClick.AddPersistent(Bind(this, &Setting::OnClickSetting, 0));
//   Tween::Scale(popup, 1.0f, 0.5f).OnComplete(Bind(this, &PopupUI::Opened));
//
// Calling it once its object has been destroyed raises MissingReferenceError, which the
// engine catches and logs at the boundary of the step that made the call; it never calls
// into freed memory. Cheap to copy; copies call the same method of the same object.
template <class Owner, class Method, class... Bound>
class BoundMethod {
 public:
  BoundMethod(Ref<Owner> owner, Method method, Bound... bound)
      : owner_(std::move(owner)), method_(method), bound_(std::move(bound)...) {}

  // Calls the method on its object with the fixed arguments, then `rest`.
  template <class... Rest>
  requires std::invocable<const Method&, Owner&, const Bound&..., Rest&&...>
  decltype(auto) operator()(Rest&&... rest) const {
    Owner& owner = owner_.Require();
    return std::apply(
        [&](const Bound&... bound) -> decltype(auto) {
          return std::invoke(method_, owner, bound..., std::forward<Rest>(rest)...);
        },
        bound_);
  }

  // The object the method is called on.
  [[nodiscard]] const Ref<Owner>& owner() const { return owner_; }
  [[nodiscard]] Method method() const { return method_; }

 private:
  Ref<Owner> owner_;
  Method method_;
  std::tuple<Bound...> bound_;
};

// Binds `method` of `owner` (a pointer, a reference or a Ref to a component or game object),
// with `bound` as its first arguments. The method may be one of a base class of the owner.
template <class Owner, class Method, class... Bound>
requires std::derived_from<Owner, Object> && std::is_member_function_pointer_v<Method>
[[nodiscard]] BoundMethod<Owner, Method, std::decay_t<Bound>...> Bind(Ref<Owner> owner,
                                                                      Method method,
                                                                      Bound&&... bound) {
  return {std::move(owner), method, std::forward<Bound>(bound)...};
}

template <class Owner, class Method, class... Bound>
requires std::derived_from<Owner, Object> && std::is_member_function_pointer_v<Method>
[[nodiscard]] BoundMethod<Owner, Method, std::decay_t<Bound>...> Bind(Owner* owner, Method method,
                                                                      Bound&&... bound) {
  return {Ref<Owner>(owner), method, std::forward<Bound>(bound)...};
}

template <class Owner, class Method, class... Bound>
requires std::derived_from<Owner, Object> && std::is_member_function_pointer_v<Method>
[[nodiscard]] BoundMethod<Owner, Method, std::decay_t<Bound>...> Bind(Owner& owner, Method method,
                                                                      Bound&&... bound) {
  return {Ref<Owner>(owner), method, std::forward<Bound>(bound)...};
}

}  // namespace engine
