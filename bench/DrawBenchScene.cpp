/*
 * Sets up a small engine instance for the drawing and physics benchmarks: a scene with just a
 * camera, a headless window, and methods that fill the scene with sprites, lines or colliders. All
 * three place their objects on one circle through OnWheel, so a given count yields the same layout
 * on each run. Objects are added before the timed loop, which then only draws or queries.
 */
#include "DrawBenchScene.h"

#include <cmath>
#include <numbers>
#include <string>

#include <SDL.h>

#include "platform/render/Camera.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/core/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"

namespace {

const std::string kNodePicture = std::string(WORDWHEEL_ASSETS_DIR) + "/Sprites/circle.png";

}  // namespace

DrawBenchScene::DrawBenchScene() {
  // Silenced before the engine exists, so that its start-up messages do not mix with the
  // benchmark's output on the terminal.
  engine::Log::SetEchoToStderr(false);
  engine_ = std::make_unique<engine::Engine>(
      engine::EngineOptions{.appName = "wordwheel-bench", .dataDirectory = "/tmp/wordwheel-bench"});
  engine_->RegisterScene("Bench", [] {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(5.0f);
  });
  engine_->LoadScene("Bench");
  // A failure is remembered instead of stopping the set-up, as the collider benchmark runs without
  // a window; drawing callers must check HasWindow() first.
  hasWindow_ = engine_->System<engine::Window>().Open(
      {.title = "bench", .width = kWidth, .height = kHeight, .headless = true});
}

DrawBenchScene::~DrawBenchScene() = default;

engine::Graphics& DrawBenchScene::graphics() {
  return engine_->System<engine::Graphics>();
}

void DrawBenchScene::DrawFinishedFrame() {
  graphics().DrawFrame();
  // SDL may queue draw commands. Flushing makes the renderer carry them out inside the measured
  // call, not at some later point.
  SDL_RenderFlush(engine_->System<engine::Window>().renderer());
}

engine::Vector2 DrawBenchScene::OnWheel(int index, int count, float radius) {
  // Index 5 of 20 at radius 2 gives a quarter turn, about (0, 2). A count of zero or less is
  // replaced by 1 to avoid dividing by zero.
  const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(index) /
                      static_cast<float>(count > 0 ? count : 1);
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

void DrawBenchScene::AddSprites(int count) {
  const engine::Sprite picture = engine::Sprite::Load(kNodePicture);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& node = engine::GameObject::Create("Node");
    node.transform().SetPosition(engine::Vector3(OnWheel(i, count, 2.0f)));
    node.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    node.AddComponent<engine::SpriteRenderer>().SetSprite(picture);
  }
}

void DrawBenchScene::AddLines(int count) {
  for (int i = 0; i < count; ++i) {
    auto& line = engine::GameObject::Create("Line").AddComponent<engine::LineRenderer>();
    // Each line ends where the next begins. For the last one, i + 1 equals count, a full turn,
    // which closes the ring.
    line.SetPositions(
        {engine::Vector3(OnWheel(i, count, 2.0f)), engine::Vector3(OnWheel(i + 1, count, 2.0f))});
    line.SetStartWidth(0.2f);
    line.SetEndWidth(0.2f);
    line.SetNumCapVertices(8);
    line.SetNumCornerVertices(8);
    line.SetSortingOrder(1);
  }
}

std::vector<engine::Vector2> DrawBenchScene::AddColliders(int count) {
  std::vector<engine::Vector2> centres;
  for (int i = 0; i < count; ++i) {
    const engine::Vector2 centre = OnWheel(i, count, 2.0f);
    engine::GameObject& node = engine::GameObject::Create("Node");
    node.transform().SetPosition(engine::Vector3(centre));
    // Twenty centres on this circle stand about 0.63 apart, so neighbouring colliders overlap, yet
    // each centre lies inside its own collider only. The middle of the ring is 2 away from them
    // all and hits none.
    node.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    centres.push_back(centre);
  }
  return centres;
}
