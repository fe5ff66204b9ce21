#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include <SDL.h>

#include "Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"

namespace {

// A frame at 120 frames per second, the floor every screen is measured against.
constexpr double kFrameSeconds = 1.0 / 120.0;

// Where the screen benchmarks keep their saved progress: started afresh by each, so that
// every run plays the same first level.
constexpr const char* kScreenDataDirectory = "/tmp/wordwheel-bench-screens";

// Draws one screen of the game's scene, reached by a driver script from a new player's first
// start, at 540x960 with the software renderer; each iteration is one whole frame of
// drawing, SDL's queue flushed. The counter `of_frame` is the mean drawing time over the
// 8.33 ms of a frame.
void BM_DrawScreen(benchmark::State& state, const std::string& script) {
  engine::Log::SetEchoToStderr(false);
  std::filesystem::remove_all(kScreenDataDirectory);
  engine::Engine engine({.appName = "wordwheel-bench", .dataDirectory = kScreenDataDirectory});
  engine::HeadlessDriver driver(engine);
  RegisterScenes(engine);
  std::istringstream steps(script);
  if (!driver.Open(540, 960) || !driver.LoadScene("Main") || !driver.RunScript(steps)) {
    state.SkipWithError(driver.error().c_str());
    return;
  }
  auto& graphics = engine.System<engine::Graphics>();
  SDL_Renderer* renderer = engine.System<engine::Window>().renderer();
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    graphics.DrawFrame();
    SDL_RenderFlush(renderer);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["of_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
  state.counters["triangles"] = graphics.lastTriangleCount();
}
BENCHMARK_CAPTURE(BM_DrawScreen, Loading, std::string("frames 1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreen, Home, std::string("seconds 2.1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreen, Settings, std::string("seconds 2.1\nclick SettingButton"))
    ->Unit(benchmark::kMillisecond);
// The first level: C at the top of the wheel, T to the right, A to the left.
const std::string kFirstBoard = "seconds 2.1\nclick PlayButton\nseconds 1.5\n";
BENCHMARK_CAPTURE(BM_DrawScreen, Board, kFirstBoard)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreen, Shop, std::string("seconds 2.1\nclick ShopButton\nseconds 1"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreen, Pause, kFirstBoard + "click PauseButton\nseconds 1")
    ->Unit(benchmark::kMillisecond);
// Both words spelled; the win screen with its confetti, rays and the coins' count.
BENCHMARK_CAPTURE(BM_DrawScreen, WinScreen,
                  kFirstBoard +
                      "press-on Node_2_A\nmove-to Node_0_C\nmove-to Node_1_T\nrelease\n"
                      "seconds 1.5\n"
                      "press-on Node_0_C\nmove-to Node_2_A\nmove-to Node_1_T\nrelease\n"
                      "seconds 3.5\nexpect-active WinScreen")
    ->Unit(benchmark::kMillisecond);

// One whole frame of the engine on the home screen with nothing happening: window events,
// input, the per-frame steps, routines, tweens and layout, and the drawing pass finding the
// frame unchanged. `of_frame` is its mean over the 8.33 ms of a frame; `presented` counts the
// frames drawn and presented in the timed loop, which should be none.
void BM_IdleFrame(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  engine::Engine engine({.appName = "wordwheel-bench", .dataDirectory = "/tmp/wordwheel-bench"});
  engine::HeadlessDriver driver(engine);
  RegisterScenes(engine);
  std::istringstream steps("seconds 2.1");
  if (!driver.Open(540, 960) || !driver.LoadScene("Main") || !driver.RunScript(steps)) {
    state.SkipWithError(driver.error().c_str());
    return;
  }
  auto& graphics = engine.System<engine::Graphics>();
  const int before = graphics.framesPresented();
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.Step(static_cast<float>(kFrameSeconds));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["of_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
  state.counters["presented"] = graphics.framesPresented() - before;
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
