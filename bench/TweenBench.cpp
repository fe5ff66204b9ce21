#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr int kTweens = 10000;

// A scene of objects that each have one endless tween, so that all of them stay live.
void BuildTweenedScene(engine::Engine& engine) {
  engine.RegisterScene("Bench", [] {
    for (int i = 0; i < kTweens; ++i) {
      auto& object = engine::GameObject::Create("Tweened");
      const float x = static_cast<float>(i % 100);
      switch (i % 3) {
        case 0:
          engine::Tween::LocalMove(object.transform(), {x, 10.0f, 0.0f}, 2.0f).SetLoops(-1);
          break;
        case 1:
          engine::Tween::Scale(object.transform(), 2.0f, 1.5f)
              .SetEase(engine::Ease::BackOut)
              .SetLoops(-1);
          break;
        default:
          engine::Tween::Rotate(object.transform(), {0.0f, 0.0f, 360.0f}, 2.0f)
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1);
          break;
      }
    }
  });
  engine.LoadScene("Bench");
  engine.Step(1.0f / 60.0f);
}

// The tween manager's work for one frame: moving 10,000 live tweens on by one frame step.
void BM_AdvanceTenThousandTweens(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  engine::Engine engine({.appName = "wordwheel-bench", .dataDirectory = "/tmp/wordwheel-bench"});
  BuildTweenedScene(engine);
  auto& tweens = engine::TweenManager::Current();
  for (auto _ : state) {
    tweens.AdvanceAll();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  state.counters["live"] = tweens.RunningCount();
}
BENCHMARK(BM_AdvanceTenThousandTweens)->Unit(benchmark::kMicrosecond);

// A whole frame of the same scene, for comparison with the other frame costs.
void BM_FrameWithTenThousandTweens(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  engine::Engine engine({.appName = "wordwheel-bench", .dataDirectory = "/tmp/wordwheel-bench"});
  BuildTweenedScene(engine);
  for (auto _ : state) {
    engine.Step(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_FrameWithTenThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
