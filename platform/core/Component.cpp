/*
 * Passes a component's requests on to the scene that its game object belongs to: timed routines go
 * to the scene's RoutineScheduler, delayed calls to its InvokeScheduler, both started with this
 * component as owner. Apart from the type name and the lookup of published methods, everything
 * goes through gameObject_, which is null until the component is attached, so a constructor must
 * not use it.
 */
#include "platform/core/Component.h"

#include "platform/core/Scene.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace engine {

Transform& Component::transform() const {
  return gameObject_->transform();
}

const std::string& Component::name() const {
  return gameObject_->name();
}

std::string Component::TypeName() const {
  return TypeNameOf(typeid(*this));
}

Scene& Component::scene() const {
  return gameObject_->scene();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  scene().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  scene().routines().StopAllOwnedBy(*this);
}

void Component::Invoke(std::string_view method, float delay) {
  // The name is resolved now, not when the delay ends, so an unknown one is logged at once and
  // nothing is scheduled.
  const std::function<void()>* target = FindPublished(method);
  if (target == nullptr) {
    Log::Error("Invoke: " + TypeName() + " publishes no method named '" + std::string(method) +
               "'");
    return;
  }
  scene().invokes().Schedule(*this, std::string(method), *target, delay);
}

bool Component::IsInvoking(std::string_view method) const {
  return scene().invokes().IsPending(*this, method);
}

void Component::CancelInvoke() {
  scene().invokes().CancelAllOwnedBy(*this);
}

const std::function<void()>* Component::FindPublished(std::string_view method) const {
  auto it = published_.find(method);
  return it == published_.end() ? nullptr : &it->second;
}

}  // namespace engine
