/*
 * Turns flags on each component (created_, shown_, started_, destroying_) into ordered calls of
 * its steps. Activation and destruction first snapshot the components as weak references, then
 * check each again before its step, since any step may destroy, deactivate or add others. A flag
 * is set before its step runs, so a step that throws or re-enters is not run twice. RunFrame walks
 * the scene's own list in place.
 */
#include "platform/core/Lifecycle.h"

#include <exception>

#include "platform/core/Scene.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// For a root A with children B and C, and D under B, the order is D, B, C, A.
void CollectPostOrder(GameObject& object, std::vector<Ref<GameObject>>& out) {
  for (const auto& child : object.children()) {
    CollectPostOrder(*child, out);
  }
  out.emplace_back(&object);
}

bool Live(const Ref<Component>& component) {
  Component* c = component.Get();
  return c != nullptr && c->gameObject().activeInHierarchy();
}

}  // namespace

// Must be called while an exception is being handled: the bare throw below raises it again to read
// its text, and with none in flight it would end the program.
void Lifecycle::ReportFailure(const Ref<Component>& component, std::string_view step) {
  std::string what = "unknown error";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::string owner;
  if (Component* c = component.Get()) {
    owner = " of " + c->TypeName() + " on '" + c->name() + "'";
  } else if (component.Id().generation != 0) {
    // A generation of 0 means the reference was never set, so the line then names no owner.
    owner = " of a destroyed component";
  }
  Log::Error(std::string(step) + owner + " failed: " + what);
}

void Lifecycle::Activate(const std::vector<Ref<Component>>& components) {
  for (const Ref<Component>& ref : components) {
    if (!Live(ref)) {
      continue;
    }
    // Created now, or active again before it ever started: its start comes next frame.
    if (!ref->started_) {
      // Without this flag RunFrame would skip its search for starts, and the component would stay
      // unstarted.
      ref->scene().StartsPending();
    }
    if (ref->created_) {
      continue;
    }
    ref->created_ = true;
    Guard(ref, "creation step", [&] { ref->OnCreate(); });
  }
  // A second pass, so a shown step can rely on the creation steps of the whole group having been
  // run. Liveness is asked again because those steps may have destroyed or deactivated some.
  for (const Ref<Component>& ref : components) {
    if (!Live(ref) || !ref->created_ || ref->shown_) {
      continue;
    }
    ref->shown_ = true;
    Guard(ref, "shown step", [&] { ref->OnShow(); });
  }
}

void Lifecycle::ActivateTree(GameObject& root) {
  Activate(Collect(root));
}

void Lifecycle::DeactivateTree(GameObject& root) {
  RoutineScheduler& routines = root.scene().routines();
  for (const Ref<Component>& ref : Collect(root)) {
    Component* c = ref.Get();
    if (c == nullptr || !c->shown_) {
      continue;
    }
    c->shown_ = false;
    // Routines end before the hidden step, so they stop even if that step throws.
    routines.StopAllOwnedBy(*c);
    Guard(ref, "hidden step", [&] { ref->OnHide(); });
  }
}

void Lifecycle::DestroyTree(GameObject& root) {
  std::vector<Ref<GameObject>> objects;
  CollectPostOrder(root, objects);
  root.scene().StructureChanged();
  // The whole subtree is marked before any step runs, so a step that asks the scene to destroy one
  // of these objects gets an immediate return.
  for (const Ref<GameObject>& object : objects) {
    if (object) {
      object->destroying_ = true;
    }
  }
  for (const Ref<GameObject>& object : objects) {
    if (!object) {
      continue;
    }
    // Weak copies, because a destroy step may change the object's own component list.
    std::vector<Ref<Component>> components;
    for (const auto& component : object->components()) {
      components.emplace_back(component.get());
    }
    for (const Ref<Component>& ref : components) {
      if (ref) {
        DestroyOne(*ref);
      }
    }
  }
}

void Lifecycle::DestroyOne(Component& component) {
  if (component.destroying_) {
    return;
  }
  component.destroying_ = true;
  component.scene().componentsDestroyed_ = true;
  component.scene().StructureChanged();
  Ref<Component> ref(component);
  component.scene().routines().StopAllOwnedBy(component);
  if (component.shown_) {
    component.shown_ = false;
    Guard(ref, "hidden step", [&] { ref->OnHide(); });
  }
  // The hidden step may already have freed the component, hence the check. One that was never
  // created gets no destroy step.
  if (ref && ref->created_) {
    Guard(ref, "destroy step", [&] { ref->OnDestroy(); });
  }
}

void Lifecycle::RunFrame(std::vector<Ref<Component>>& components, bool startsPending) {
  // Components added during this frame wait for the next one.
  const size_t count = components.size();
  for (size_t i = 0; startsPending && i < count; ++i) {
    // Copied by value: a step may add components, and the growing vector would invalidate a
    // reference into it.
    const Ref<Component> ref = components[i];
    if (!Live(ref) || !ref->created_ || ref->started_ || ref->destroying_) {
      continue;
    }
    ref->started_ = true;
    Guard(ref, "start step", [&] { ref->OnStart(); });
  }
  bool dropAny = false;
  for (size_t i = 0; i < count; ++i) {
    const Ref<Component> ref = components[i];
    Component* component = ref.Get();
    if (component == nullptr) {
      dropAny = true;
      continue;
    }
    // Most of the walk waits to start on an inactive panel: asked first, that needs no look
    // at the object.
    if (!component->started_ || component->destroying_ ||
        !component->gameObject().activeInHierarchy()) {
      continue;
    }
    Guard(ref, "per-frame step", [&] { ref->OnUpdate(); });
    // Read after the step has run, and only if the component survived it.
    dropAny = dropAny || (ref && ref->hasNoUpdate_);
  }
  if (dropAny) {
    std::erase_if(components, [](const Ref<Component>& ref) {
      const Component* component = ref.Get();
      // A component not yet started stays listed even with hasNoUpdate_ set, or its start step
      // would be lost.
      return component == nullptr || (component->started_ && component->hasNoUpdate_);
    });
  }
}

// Components not yet started are told too; only creation is required.
void Lifecycle::RunFocus(const std::vector<Ref<Component>>& components, bool hasFocus) {
  const size_t count = components.size();
  for (size_t i = 0; i < count; ++i) {
    const Ref<Component> ref = components[i];
    if (!Live(ref) || !ref->created_ || ref->destroying_) {
      continue;
    }
    Guard(ref, "focus step", [&] { ref->OnFocus(hasFocus); });
  }
}

// Inactive objects are included, so callers filter by Live or by the flags.
std::vector<Ref<Component>> Lifecycle::Collect(GameObject& root) {
  std::vector<Ref<Component>> out;
  root.Walk(
      [&out](GameObject& object) {
        for (const auto& component : object.components()) {
          out.emplace_back(component.get());
        }
      },
      true);
  return out;
}

}  // namespace engine
