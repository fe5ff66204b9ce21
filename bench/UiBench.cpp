#include <benchmark/benchmark.h>

#include <string>

#include "DrawBenchScene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/render/Graphics.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"

namespace {

using engine::RectTransform;
using engine::UiKit;

// Forty labels in a grid of 4 columns and 10 rows, like the cells and captions of a board.
void AddLabels(engine::Canvas& canvas) {
  for (int i = 0; i < 40; ++i) {
    const float x = -390.0f + 260.0f * static_cast<float>(i % 4);
    const float y = 800.0f - 170.0f * static_cast<float>(i / 4);
    UiKit::MakeLabel(canvas.transform(), "Label " + std::to_string(i),
                     {.position = {x, y}, .size = {240, 120}},
                     {.text = "Word " + std::to_string(i),
                      .fontSize = 48,
                      .alignment = engine::Alignment::MiddleCenter});
  }
}

void DrawFrames(benchmark::State& state, DrawBenchScene& scene) {
  scene.graphics().DrawFrame();  // the first frame rasterises the texts
  for (auto _ : state) {
    scene.DrawFinishedFrame();
  }
  state.counters["triangles"] = scene.graphics().lastTriangleCount();
}

// One frame of 40 labels drawn by the software renderer at 540x960.
void BM_DrawFrameOf40Labels(benchmark::State& state) {
  DrawBenchScene scene;
  if (!scene.HasWindow()) {
    state.SkipWithError("no headless window");
    return;
  }
  AddLabels(UiKit::MakeCanvas("Canvas"));
  DrawFrames(state, scene);
}
BENCHMARK(BM_DrawFrameOf40Labels)->Unit(benchmark::kMicrosecond);

// The board's frame: 50 sprites and 20 lines in the world, 40 labels over them.
void BM_DrawFrameOf50Sprites20LinesAnd40Labels(benchmark::State& state) {
  DrawBenchScene scene;
  if (!scene.HasWindow()) {
    state.SkipWithError("no headless window");
    return;
  }
  scene.AddSprites(50);
  scene.AddLines(20);
  AddLabels(UiKit::MakeCanvas("Canvas"));
  DrawFrames(state, scene);
}
BENCHMARK(BM_DrawFrameOf50Sprites20LinesAnd40Labels)->Unit(benchmark::kMicrosecond);

// A count-up label: its text changes every frame, so each frame rasterises it anew (whole
// frames, so that the textures of old texts are let go as they age).
void BM_DrawFrameWithAChangingLabel(benchmark::State& state) {
  DrawBenchScene scene;
  if (!scene.HasWindow()) {
    state.SkipWithError("no headless window");
    return;
  }
  engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
  engine::Label& label =
      UiKit::MakeLabel(canvas.transform(), "Coins", {.size = {400, 120}}, {.fontSize = 60});
  int count = 0;
  for (auto _ : state) {
    label.text = std::to_string(count++);
    scene.engine().Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_DrawFrameWithAChangingLabel)->Unit(benchmark::kMicrosecond);

// A forced layout of a word table: 8 fitted rows of 7 letter cells with labels.
void BM_RebuildLayoutOf8RowsOf7Cells(benchmark::State& state) {
  DrawBenchScene scene;
  engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
  RectTransform& table = UiKit::MakeRect(canvas.transform(), "Table", {.size = {1000, 1200}});
  for (int row = 0; row < 8; ++row) {
    auto& group = UiKit::MakeGroup<engine::HorizontalLayoutGroup>(
        table, "Row", {.position = {0, -120.0f * static_cast<float>(row)}, .size = {0, 0}});
    group.spacing = 8;
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    auto& fitter = group.gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    for (int cell = 0; cell < 7; ++cell) {
      engine::Image& box = UiKit::MakeImage(group.transform(), "Cell", {.size = {100, 100}});
      UiKit::MakeLabel(box.transform(), "Letter", {.size = {100, 100}}, {.text = "A"});
    }
  }
  for (auto _ : state) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(table);
  }
}
BENCHMARK(BM_RebuildLayoutOf8RowsOf7Cells)->Unit(benchmark::kMicrosecond);

}  // namespace
