#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0.0f;

 protected:
  void OnUpdate() override { angle += 1.0f; }
};

// One frame of a scene of 2,000 objects that each have a per-frame component.
void BM_FrameOf2000Objects(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  engine::Engine engine({.appName = "wordwheel-bench", .dataDirectory = "/tmp/wordwheel-bench"});
  engine.RegisterScene("Bench", [] {
    for (int i = 0; i < 2000; ++i) {
      engine::GameObject::Create("Spinner").AddComponent<Spinner>();
    }
  });
  engine.LoadScene("Bench");
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) {
    engine.Step(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FrameOf2000Objects);

// Checking a weak reference, the guard in front of every use of a scene object.
void BM_WeakReferenceCheck(benchmark::State& state) {
  engine::Engine engine({.appName = "wordwheel-bench", .dataDirectory = "/tmp/wordwheel-bench"});
  engine.RegisterScene("Bench", [] {});
  engine.LoadScene("Bench");
  engine::Ref<engine::GameObject> ref(engine::GameObject::Create("Target"));
  for (auto _ : state) {
    benchmark::DoNotOptimize(static_cast<bool>(ref));
  }
}
BENCHMARK(BM_WeakReferenceCheck);

}  // namespace
