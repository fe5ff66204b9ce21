#include <benchmark/benchmark.h>

#include <vector>

#include "DrawBenchScene.h"
#include "platform/render/Graphics.h"
#include "platform/physics/Physics2D.h"

namespace {

// The drag step's question every frame: which of the wheel's 20 nodes lies under the
// pointer. Asked for each node centre (the last found late in the walk) and for a miss.
void BM_ColliderUnderPointAmong20(benchmark::State& state) {
  DrawBenchScene scene;
  std::vector<engine::Vector2> points = scene.AddColliders(20);
  points.push_back({0.0f, 0.0f});  // the wheel's empty middle
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Physics2D::OverlapPoint(points[next]));
    next = (next + 1) % points.size();
  }
}
BENCHMARK(BM_ColliderUnderPointAmong20);

// One frame drawn by the software renderer at 540x960: 50 sprites and 20 round-capped lines.
void BM_DrawFrameOf50SpritesAnd20Lines(benchmark::State& state) {
  DrawBenchScene scene;
  if (!scene.HasWindow()) {
    state.SkipWithError("no headless window");
    return;
  }
  scene.AddSprites(50);
  scene.AddLines(20);
  for (auto _ : state) {
    scene.DrawFinishedFrame();
  }
  state.counters["triangles"] = scene.graphics().lastTriangleCount();
}
BENCHMARK(BM_DrawFrameOf50SpritesAnd20Lines)->Unit(benchmark::kMicrosecond);

}  // namespace
