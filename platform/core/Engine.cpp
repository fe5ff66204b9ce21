/*
 * Builds the list of frame phases once and then drives it: Step advances the clock and runs the
 * list, while Run and Advance only decide how often and with what delta Step is called. A scene
 * load requested while another scene is loaded waits for the Destruction phase, so the objects of
 * the old scene last through the phases before it. Engines nest through previous_, so they must be
 * destroyed in the reverse order of their making.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutSystem.h"

namespace engine {
namespace {

Engine* current = nullptr;

constexpr int kDefaultFrameRate = 60;
// A frame that took longer than this (a stall, a debugger) counts as this long.
constexpr float kLongestFrame = 0.25f;

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), previous_(current) {
  // Set before ScheduleFrame, so that a system made there can already reach this engine through
  // Current.
  current = this;
  scene_.Attach(clock_, routines_, invokes_);
  ScheduleFrame();
}

void Engine::ScheduleFrame() {
  // The phases keep these references for the engine's whole life. They stay valid when systems_
  // grows, because the vector holds pointers and only those move.
  Window& window = System<Window>();
  Input& input = System<Input>();
  EventSystem& events = System<EventSystem>();
  TweenManager& tweens = System<TweenManager>();
  LayoutSystem& layout = System<LayoutSystem>();
  Graphics& graphics = System<Graphics>();
  frame_ = {
      {FramePhase::WindowEvents, [&window] { window.PumpEvents(); }},
      {FramePhase::Input, [&input] { input.OnInput(); }},
      {FramePhase::EventSystem, [&events] { events.OnInput(); }},
      {FramePhase::Update,
       [this] { Lifecycle::RunFrame(scene_.frameComponents_, scene_.TakeStartsPending()); }},
      {FramePhase::Routines, [this] { routines_.Tick(clock_); }},
      {FramePhase::DelayedCalls, [this] { invokes_.Tick(clock_); }},
      {FramePhase::Tweens, [&tweens] { tweens.AdvanceAll(); }},
      {FramePhase::Destruction, [this] { FinishDestruction(); }},
      {FramePhase::Layout, [&layout] { layout.LayOutChanged(); }},
      {FramePhase::Drawing, [&graphics] { graphics.OnRender(); }},
  };
}

std::vector<FramePhase> Engine::FramePhases() const {
  std::vector<FramePhase> phases;
  for (const PhaseStep& step : frame_) {
    phases.push_back(step.phase);
  }
  return phases;
}

void Engine::FinishDestruction() {
  scene_.FlushDestroyed();
  if (pendingScene_) {
    // The request is taken out and cleared before the build, so a LoadScene made by the build
    // function is kept as a new request and served in the next frame.
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    BuildScene(name);
  }
}

Engine::~Engine() {
  // Destroying one root can run steps that destroy or move others, which would upset a walk over
  // the live list. The Refs are a copy of it, and one whose object has gone tests false and is
  // skipped.
  std::vector<Ref<GameObject>> roots;
  for (const auto& root : scene_.roots()) {
    roots.emplace_back(root.get());
  }
  for (const Ref<GameObject>& root : roots) {
    if (root) {
      scene_.DestroyImmediate(*root);
    }
  }
  // Systems may still reach the engine while they shut down.
  systems_.clear();
  current = previous_;
}

Engine& Engine::Current() {
  if (current == nullptr) {
    throw std::logic_error("no engine is running");
  }
  return *current;
}

bool Engine::HasCurrent() {
  return current != nullptr;
}

PreferenceStore& Engine::Store() {
  if (!store_) {
    std::filesystem::path dir = options_.dataDirectory.empty()
                                    ? PreferenceStore::DefaultDirectory(options_.appName)
                                    : std::filesystem::path(options_.dataDirectory);
    store_ = std::make_unique<PreferenceStore>(dir);
  }
  return *store_;
}

void Engine::RegisterScene(std::string name, std::function<void()> build) {
  scenes_[std::move(name)] = std::move(build);
}

bool Engine::HasScene(const std::string& name) const {
  return scenes_.contains(name);
}

bool Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("No scene is registered under the name '" + name + "'");
    return false;
  }
  // An empty scene name means that nothing is loaded yet. Otherwise the name waits in
  // pendingScene_, where a second request in the same frame replaces the first.
  if (scene_.name().empty()) {
    BuildScene(name);
  } else {
    pendingScene_ = name;
  }
  return true;
}

void Engine::BuildScene(const std::string& name) {
  // Systems are told while the old objects still exist. The new name is set before the build
  // function runs, so that function already sees it as the active scene, and the batch lasts until
  // this returns, so activations during the build are deferred.
  ForEachSystem([](EngineSystem& system) { system.OnSceneUnload(); });
  scene_.UnloadAllButKept();
  scene_.name_ = name;
  Scene::Batch batch(scene_);
  Lifecycle::Guard(nullptr, "building scene " + name, scenes_.at(name));
}

template <class F>
void Engine::ForEachSystem(F&& call) {
  // Systems made during the walk join in the next frame.
  const size_t count = systems_.size();
  // Walks by index because a call may make a system and reallocate systems_, which would
  // invalidate an iterator.
  for (size_t i = 0; i < count; ++i) {
    call(*systems_[i].second);
  }
}

void Engine::Step(float deltaSeconds) {
  clock_.Advance(deltaSeconds);
  for (const PhaseStep& step : frame_) {
    step.run();
  }
}

// Rounds to the nearest whole frame, with a minimum of one; step must be above zero. With a step
// of 1/60, 0.04 seconds is 2.4 frames and runs 2, and 0 seconds still runs 1. A quit request does
// not end it early.
int Engine::Advance(float seconds, float step) {
  int frames = 0;
  // Count whole frames so that float sums do not add or drop one.
  const int wanted = std::max(1, static_cast<int>(seconds / step + 0.5f));
  for (; frames < wanted; ++frames) {
    Step(step);
  }
  return frames;
}

void Engine::Run() {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  while (!quitRequested_) {
    const auto frameStart = clock::now();
    // Measured from frame start to frame start, so it includes the sleep. A stall of 2 seconds
    // advances the clock by only 0.25.
    const float delta =
        std::min(std::chrono::duration<float>(frameStart - last).count(), kLongestFrame);
    last = frameStart;
    Step(delta);
    const int fps = app_.targetFrameRate > 0 ? app_.targetFrameRate : kDefaultFrameRate;
    // The deadline counts from the frame's start, so its work is part of the budget: at 60 frames
    // a second, 5 ms of work leaves about 11.7 ms of sleep, and a frame that overran does not
    // wait.
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / fps));
  }
}

void Engine::NotifyFocus(bool hasFocus) {
  Lifecycle::RunFocus(scene_.allComponents_, hasFocus);
}

}  // namespace engine
