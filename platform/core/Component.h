#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/BoundMethod.h"
#include "platform/core/Object.h"
#include "platform/time/Routine.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Base of every behaviour attached to a game object. The engine calls the lifecycle steps in
// the order Lifecycle documents; a component overrides the ones it needs.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
  [[nodiscard]] Transform& transform() const;
  // The scene its object belongs to.
  [[nodiscard]] Scene& scene() const;
  // The object's name, the way the log names a component's owner.
  [[nodiscard]] const std::string& name() const;
  // The component's class name ("Button", "WordsTable").
  [[nodiscard]] std::string TypeName() const;
  // Whether its destruction has begun; lookups no longer find it.
  [[nodiscard]] bool IsBeingDestroyed() const { return destroying_; }

  // Starts a timed routine owned by this component; its first step runs before this returns.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Calls the published method `method` after `delay` seconds of scaled time. The call fires
  // even if the object is inactive by then, and is dropped if this component is destroyed.
  void Invoke(std::string_view method, float delay);
  // Whether a delayed call of `method` is pending.
  [[nodiscard]] bool IsInvoking(std::string_view method) const;
  void CancelInvoke();

  // The published method of that name, or nullptr.
  [[nodiscard]] const std::function<void()>* FindPublished(std::string_view method) const;

 protected:
  // Lifecycle steps, in the order the engine calls them.
  virtual void OnCreate() {}
  virtual void OnShow() {}
  virtual void OnStart() {}
  // Components without one cost nothing per frame: this base step tells the engine so the
  // first time it runs, and the component leaves the frame's list. An override need not
  // (and should not) call it.
  virtual void OnUpdate() { hasNoUpdate_ = true; }
  virtual void OnHide() {}
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*hasFocus*/) {}

  // Publishes a method so that Invoke can call it by name. It is bound like every callback
  // (see Bind): a call that outlives this component raises MissingReferenceError.
  template <class C>
  void Publish(std::string name, void (C::*method)()) {
    published_[std::move(name)] = Bind(static_cast<C*>(this), method);
  }

 private:
  friend class GameObject;
  friend class Lifecycle;

  GameObject* gameObject_ = nullptr;
  bool created_ = false;
  bool shown_ = false;
  bool started_ = false;
  bool destroying_ = false;
  bool hasNoUpdate_ = false;
  std::map<std::string, std::function<void()>, std::less<>> published_;
};

}  // namespace engine
