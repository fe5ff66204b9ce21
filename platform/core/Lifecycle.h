#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// The one place that decides when each lifecycle step of a component runs:
//   creation  when the component is added to an active object, when its object is first
//             activated, or when the scene or template that made it is finished;
//   shown     after creation and on every activation, hidden on every deactivation and
//             before destruction;
//   start     once, before the first per-frame step, only while the object is active;
//   destroyed once, children before parents, for components whose creation step ran.
// Every step runs inside Guard: an exception is logged with the component and the step, and
// the frame goes on.
class Lifecycle {
 public:
  // Runs `body` and reports whatever it throws as an error naming the component and step.
  template <class F>
  static void Guard(const Ref<Component>& component, std::string_view step, F&& body) {
    try {
      body();
    } catch (...) {
      ReportFailure(component, step);
    }
  }
  // Logs an escaped exception the way Guard does.
  static void ReportFailure(const Ref<Component>& component, std::string_view step);

  // Runs creation steps not yet run, then shown steps, for the given components whose
  // objects are active in the hierarchy.
  static void Activate(const std::vector<Ref<Component>>& components);
  // Activate for every component in an object's subtree.
  static void ActivateTree(GameObject& root);
  // Hidden steps for the subtree's shown components; their routines end.
  static void DeactivateTree(GameObject& root);
  // Hidden and destroyed steps for the subtree, children first.
  static void DestroyTree(GameObject& root);
  static void DestroyOne(Component& component);

  // Start steps of the components that need them, then every per-frame step. `components`
  // is the scene's frame list, in creation order: it drops those destroyed, and those started
  // that turn out to have no per-frame step, so that they cost nothing in later frames.
  // Without `startsPending` (no component was created since the last frame) no start is
  // looked for.
  static void RunFrame(std::vector<Ref<Component>>& components, bool startsPending);
  static void RunFocus(const std::vector<Ref<Component>>& components, bool hasFocus);

  // The subtree's components in depth-first order.
  static std::vector<Ref<Component>> Collect(GameObject& root);
};

}  // namespace engine
