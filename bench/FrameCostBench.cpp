#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

// Counts the heap allocations of this program, so that the frame benchmarks can show how many
// a frame makes. (g++ takes the replaced pair, once inlined, for a mismatched one.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) {
    return block;
  }
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t /*size*/) noexcept {
  std::free(block);
}

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A component with no per-frame step, as most of a scene's are (labels, images, colliders).
class Idle : public engine::Component {};

// A component with one.
class Turning : public engine::Component {
 public:
  float angle = 0.0f;

 protected:
  void OnUpdate() override { angle += 1.0f; }
};

// A scene of `count` objects, three levels deep (rows of ten under groups of ten), every one
// with an idle component, and every `updateEvery`-th one (0: none) with a turning one too.
void BuildScene(int count, int updateEvery) {
  engine::Transform* group = nullptr;
  engine::Transform* row = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % 100 == 0) {
      group = &engine::GameObject::Create("Group").transform();
    }
    if (i % 10 == 0) {
      row = &engine::GameObject::Create("Row", group).transform();
    }
    engine::GameObject& object = engine::GameObject::Create("Item", row);
    object.AddComponent<Idle>();
    if (updateEvery > 0 && i % updateEvery == 0) {
      object.AddComponent<Turning>();
    }
  }
}

// One frame (input, steps, routines, calls, tweens, destruction, layout, drawing with no
// window) of a scene of state.range(0) objects. The counters give the frame's allocations and
// how many components the per-frame walk visits.
void RunFrames(benchmark::State& state, int updateEvery) {
  engine::Log::SetEchoToStderr(false);
  engine::Engine engine({.appName = "wordwheel-bench", .dataDirectory = "/tmp/wordwheel-bench"});
  const int count = static_cast<int>(state.range(0));
  engine.RegisterScene("Bench", [count, updateEvery] { BuildScene(count, updateEvery); });
  engine.LoadScene("Bench");
  engine.Step(kStep);  // start steps; the idle components leave the walk
  engine.Step(kStep);
  const long before = allocations;
  for (auto _ : state) {
    engine.Step(kStep);
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations - before) /
                                                      static_cast<double>(state.iterations()));
  state.counters["walked"] = static_cast<double>(engine.ActiveScene().FrameWalkSize());
  state.counters["time/object"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Objects whose components have no per-frame step: the frame should cost the same whatever
// their number.
void BM_FrameOfIdleObjects(benchmark::State& state) {
  RunFrames(state, 0);
}
BENCHMARK(BM_FrameOfIdleObjects)->Arg(1000)->Arg(10000)->Arg(100000);

// One object in ten with a per-frame step.
void BM_FrameWithOneInTenTurning(benchmark::State& state) {
  RunFrames(state, 10);
}
BENCHMARK(BM_FrameWithOneInTenTurning)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
