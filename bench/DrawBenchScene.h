#pragma once

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Vector2.h"

namespace engine {
class CircleCollider2D;
class Graphics;
}  // namespace engine

// A headless engine with a 540x960 software-rendered window and a camera, into which the
// drawing and query benchmarks put a board-like scene: node sprites on a wheel with circle
// colliders, drag lines with round caps. Each Add call builds its objects at once.
class DrawBenchScene {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  DrawBenchScene();
  ~DrawBenchScene();
  DrawBenchScene(const DrawBenchScene&) = delete;
  DrawBenchScene& operator=(const DrawBenchScene&) = delete;

  [[nodiscard]] engine::Engine& engine() { return *engine_; }
  [[nodiscard]] engine::Graphics& graphics();
  // Draws one frame and waits for SDL's queued drawing to be done, so that a timing of it
  // holds the frame's whole work.
  void DrawFinishedFrame();
  // Whether the window opened; drawing benchmarks skip themselves otherwise.
  [[nodiscard]] bool HasWindow() const { return hasWindow_; }

  // Sprites of the node picture spread over the wheel, sorting order 0.
  void AddSprites(int count);
  // Two-point lines 0.2 wide with 8 cap and corner vertices, sorting order 1, like the
  // segments of a drag.
  void AddLines(int count);
  // Circle colliders of radius 0.5 on a wheel of radius 2; returns their centres.
  std::vector<engine::Vector2> AddColliders(int count);

 private:
  static engine::Vector2 OnWheel(int index, int count, float radius);

  std::unique_ptr<engine::Engine> engine_;
  bool hasWindow_ = false;
};
