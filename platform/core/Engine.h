#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/device/ApplicationState.h"
#include "platform/time/Clock.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/FramePhase.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/core/Scene.h"

namespace engine {

struct EngineOptions {
  // Names the data directory and its environment variable (see PreferenceStore).
  std::string appName = "app";
  // Overrides the data directory; empty takes PreferenceStore::DefaultDirectory(appName).
  std::string dataDirectory;
};

// The running engine: the scene, the clock, the schedulers, the preference store and the
// frame loop. One is current at a time (the last one made); game code reaches it through
// the static facades (Time, Preferences, Application, Screen, Object).
//
// One frame runs the phases of FramePhase in order; ScheduleFrame, called when the engine is
// made, says what runs in each. The systems that take part in every frame are made then too.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The current engine; throws std::logic_error when there is none.
  static Engine& Current();
  static bool HasCurrent();

  [[nodiscard]] Scene& ActiveScene() { return scene_; }
  [[nodiscard]] Clock& clock() { return clock_; }
  [[nodiscard]] RoutineScheduler& Routines() { return routines_; }
  [[nodiscard]] InvokeScheduler& Invokes() { return invokes_; }
  [[nodiscard]] PreferenceStore& Store();
  [[nodiscard]] ApplicationState& App() { return app_; }
  [[nodiscard]] const EngineOptions& options() const { return options_; }

  // Scenes are built by registered functions that create their objects.
  void RegisterScene(std::string name, std::function<void()> build);
  [[nodiscard]] bool HasScene(const std::string& name) const;
  // Loads a registered scene: at once when none is loaded yet, otherwise at the end of the
  // current frame. Returns false (and logs) for an unknown name.
  bool LoadScene(const std::string& name);
  [[nodiscard]] const std::string& ActiveSceneName() const { return scene_.name(); }

  // Runs one frame of `deltaSeconds` (unscaled).
  void Step(float deltaSeconds);
  // The phases one frame runs, in order.
  [[nodiscard]] std::vector<FramePhase> FramePhases() const;
  // Runs frames of `step` until `seconds` have passed; returns the frames run.
  int Advance(float seconds, float step = 1.0f / 60.0f);
  // Runs frames in real time, paced to the target frame rate, until RequestQuit.
  void Run();
  void RequestQuit() { quitRequested_ = true; }
  [[nodiscard]] bool QuitRequested() const { return quitRequested_; }

  // Tells every component that the window gained or lost focus.
  void NotifyFocus(bool hasFocus);

  // The system of type T, made on first use.
  template <class T>
  T& System() {
    if (T* found = FindSystem<T>()) {
      return *found;
    }
    auto made = std::make_unique<T>();
    T& system = *made;
    systems_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return system;
  }

  template <class T>
  T* FindSystem() const {
    for (const auto& [type, system] : systems_) {
      if (type == std::type_index(typeid(T))) {
        return static_cast<T*>(system.get());
      }
    }
    return nullptr;
  }

 private:
  struct PhaseStep {
    FramePhase phase;
    std::function<void()> run;
  };

  // The one place that states the order of a frame.
  void ScheduleFrame();
  void FinishDestruction();
  void BuildScene(const std::string& name);
  template <class F>
  void ForEachSystem(F&& call);

  EngineOptions options_;
  Engine* previous_ = nullptr;
  Clock clock_;
  ApplicationState app_;
  std::unique_ptr<PreferenceStore> store_;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
  std::map<std::string, std::function<void()>> scenes_;
  std::vector<PhaseStep> frame_;
  std::optional<std::string> pendingScene_;
  bool quitRequested_ = false;
  // Declared last so that it goes first: components may still reach the rest while dying.
  Scene scene_;
};

}  // namespace engine
