#pragma once

#include <mutex>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HideFlags.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"

namespace Tovrin {

// Base of a scene component of which the scene holds exactly one, reached from anywhere as
// T::Instance(). The lookup finds the component in the loaded scene on first use and holds it;
// once the held one is destroyed (with its scene, say) the next lookup finds the new scene's.
// When the scene has none, one is made on a new object, so the lookup never comes back empty
// unless the quitting latch has closed.
//
// Derive as `class VibrateController : public Tovrin::Singleton<VibrateController>`. Every
// closed type keeps its own held instance, lock and latch.
//
// Destroy step: Singleton overrides OnDestroy to run SingletonDestroyStep(). A deriving class
// without a destroy step of its own therefore gets the base's. A deriving class that overrides
// OnDestroy replaces it (SoundController does, and does not call the base's); one that wants
// both calls SingletonDestroyStep() from its own override.
template <class T>
class Singleton : public engine::Component {
 public:
  Singleton() = default;

  // The one T of the scene, found or made; nullptr once the quitting latch has closed.
  static T* Instance() {
    if (applicationIsQuitting) {
      engine::Log::Warning("[Singleton] Instance '" + engine::TypeName<T>() +
                           "' already destroyed on application quit. Won't create again - "
                           "returning null.");
      return nullptr;
    }
    // Re-entrant: a new component whose creation step asks for Instance comes back in here.
    std::lock_guard<std::recursive_mutex> hold(_lock);
    if (!_instance) {
      Lookup();
    }
    return _instance.Get();
  }

  // The base's destroy step: closes the quitting latch when the held instance is kept across
  // scene loads.
  void SingletonDestroyStep() {
    if (IsDontDestroyOnLoad()) {
      applicationIsQuitting = true;
    }
  }

 protected:
  void OnDestroy() override { SingletonDestroyStep(); }

 private:
  static void Lookup() {
    engine::Scene& scene = engine::Engine::Current().ActiveScene();
    _instance = scene.FindFirst<T>();
    if (scene.Count<T>() > 1) {
      engine::Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 "
          "singleton! Reopening the scene might fix it.");
      return;
    }
    if (!_instance) {
      CreateInstance();
    }
  }

  static void CreateInstance() {
    engine::GameObject& singleton = engine::GameObject::Create();
    const engine::Ref<engine::GameObject> made(singleton);
    singleton.AddComponent<T>();
    // A component's creation step may destroy its own object (a second sound manager does);
    // then there is nothing to hold.
    if (!made) {
      return;
    }
    _instance = singleton.GetComponent<T>();
    singleton.SetName("(singleton) " + engine::TypeName<T>());
    engine::Log::Info("[Singleton] An instance of " + engine::TypeName<T>() +
                      " is needed in the scene, so '" + singleton.ToString() + "' was created.");
  }

  // Whether the held instance's object carries every don't-save flag.
  static bool IsDontDestroyOnLoad() {
    const T* held = _instance.Get();
    return held != nullptr &&
           (held->gameObject().hideFlags() & engine::kDontSave) == engine::kDontSave;
  }

  inline static engine::Ref<T> _instance;
  inline static std::recursive_mutex _lock;
  inline static bool applicationIsQuitting = false;
};

}  // namespace Tovrin
