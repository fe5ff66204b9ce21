/*
 * Draws small scenes into a headless window and checks the result by the triangle count, the count
 * of presented frames and the pixels of a saved PNG. The fixture opens the window and places a
 * camera, so a test only adds what it wants to see. Tests that call DrawFrame look at a single
 * frame, while those on skipped frames step the engine with Frames and compare the presented count
 * before and after.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::Graphics;
using engine::LineRenderer;
using engine::Sprite;
using engine::SpriteRenderer;

const std::string kBlock = std::string(WORDWHEEL_TEST_DATA_DIR) + "/sprites/block_200x100.png";

// The red, green and blue of one pixel of an RGBA32 picture (bytes in that order).
std::array<int, 3> RgbAt(const SDL_Surface* image, int x, int y) {
  // Rows are `pitch` bytes apart, which can be more than width x 4, so the row offset must not be
  // worked out from the width.
  const auto* pixel = static_cast<const Uint8*>(image->pixels) +
                      static_cast<std::ptrdiff_t>(y) * image->pitch +
                      static_cast<std::ptrdiff_t>(x) * 4;
  return {pixel[0], pixel[1], pixel[2]};
}

class GraphicsTest : public EngineFixture {
 protected:
  void SetUp() override {
    auto& window = engine().System<engine::Window>();
    // A failed ASSERT leaves SetUp here, before a camera is made.
    ASSERT_TRUE(window.Open({.title = "frame", .width = 540, .height = 960, .headless = true}));
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(4.0f);  // 120 pixels per unit
    camera.SetBackgroundColor(Color::Hex(0x102030));
  }

  Graphics& graphics() { return engine().System<Graphics>(); }
};

TEST_F(GraphicsTest, SavesAFrameWithASpriteAndALine) {
  auto& sprite = GameObject::Create("Node").AddComponent<SpriteRenderer>();
  sprite.SetSprite(Sprite::Load(kBlock));
  auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
  // At y = 2 the line runs along row 480 - 240. Its left end is at column 150 and the cap reaches
  // 12 pixels further, to 138, so the probe at column 145 hits the cap alone.
  line.SetPositions({{-1.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 0.0f}});
  line.SetStartWidth(0.2f);
  line.SetEndWidth(0.2f);
  line.SetNumCapVertices(8);
  line.SetStartColor(Color{0, 1, 0, 1});
  line.SetEndColor(Color{0, 1, 0, 1});
  Frames(1);
  // The sprite; the line's triangles, drawn offscreen, its two halvings and the copy laid
  // over the frame.
  EXPECT_EQ(graphics().lastTriangleCount(), 2 + 20 + 2 + 2 + 2);

  const std::filesystem::path path = dataDir() / "frame.png";
  // The folder has to exist before the save, which fails on a missing one.
  std::filesystem::create_directories(dataDir());
  ASSERT_TRUE(graphics().SaveFramePng(path.string()));

  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // The loaded surface has whatever layout the PNG gave it; RgbAt needs four bytes a pixel in RGBA
  // order. The first surface is freed before the check, so a failed conversion does not leak it.
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 540);
  EXPECT_EQ(image->h, 960);
  EXPECT_EQ(RgbAt(image, 5, 5), (std::array<int, 3>{0x10, 0x20, 0x30}));     // background
  // Probing both halves also catches a mirrored sprite, which a single colour would not show.
  EXPECT_EQ(RgbAt(image, 270 - 60, 480), (std::array<int, 3>{255, 0, 0}));   // sprite, left half
  EXPECT_EQ(RgbAt(image, 270 + 60, 480), (std::array<int, 3>{0, 0, 255}));   // sprite, right half
  EXPECT_EQ(RgbAt(image, 270, 480 - 240), (std::array<int, 3>{0, 255, 0}));  // the line at y = 2
  EXPECT_EQ(RgbAt(image, 270 - 125, 480 - 240), (std::array<int, 3>{0, 255, 0}));  // its round cap
  SDL_FreeSurface(image);
}

TEST_F(GraphicsTest, SwitchedOffAndInactiveRenderersAreNotDrawn) {
  auto& hidden = GameObject::Create("Hidden").AddComponent<SpriteRenderer>();
  hidden.SetSprite(Sprite::Load(kBlock));
  hidden.SetEnabled(false);
  auto& inactive = GameObject::Create("Inactive").AddComponent<SpriteRenderer>();
  inactive.SetSprite(Sprite::Load(kBlock));
  inactive.gameObject().SetActive(false);
  ASSERT_TRUE(graphics().DrawFrame());
  EXPECT_EQ(graphics().lastTriangleCount(), 0);
  // Only the switched-off sprite comes back; the other stays out because its object is inactive.
  hidden.SetEnabled(true);
  ASSERT_TRUE(graphics().DrawFrame());
  EXPECT_EQ(graphics().lastTriangleCount(), 2);
}

TEST_F(GraphicsTest, AFrameThatWouldLookLikeTheLastIsNeitherDrawnNorPresented) {
  auto& sprite = GameObject::Create("Node").AddComponent<SpriteRenderer>();
  sprite.SetSprite(Sprite::Load(kBlock));
  engine::Canvas& canvas = engine::UiKit::MakeCanvas("Canvas");
  engine::Label& label =
      engine::UiKit::MakeLabel(canvas.transform(), "Score", {.size = {400, 100}}, {.text = "1"});
  // The first frame shows the new scene. The five after it change nothing, so the count must stand
  // still.
  Frames(1);
  const int presented = graphics().framesPresented();
  Frames(5);
  EXPECT_EQ(graphics().framesPresented(), presented);

  // Each change shows in the next frame, once.
  const std::vector<std::function<void()>> changes{
      [&] {
        sprite.transform().SetPosition({0.5f, 0, 0});
      },
      [&] {
        sprite.SetColor(Color{1, 0, 0, 1});
      },
      [&] { sprite.SetSortingOrder(2); },
      [&] { label.text = "2"; },
      [&] {
        label.color = Color{0, 1, 0, 1};
      },
      [&] {
        label.rectTransform().SetAnchoredPosition({0, 300});
      },
      [&] { label.gameObject().SetActive(false); },
      [&] { engine::Camera::main()->SetOrthographicSize(5.0f); },
  };
  // The changes pile up in order, and the label is switched off only after its own changes have
  // been seen. Two frames follow each change: the first must be presented and the second skipped.
  // After the fourth change, for example, the count is `presented` + 4, not + 8.
  for (size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    Frames(2);
    EXPECT_EQ(graphics().framesPresented(), presented + static_cast<int>(i) + 1) << "change " << i;
  }
}

TEST_F(GraphicsTest, ParticlesInFlightAreDrawnInEveryFrame) {
  engine::Canvas& canvas = engine::UiKit::MakeCanvas("Canvas");
  auto& confetti = engine::UiKit::MakeRect(canvas.transform(), "Confetti", {})
                       .gameObject()
                       .AddComponent<engine::ParticleEffect>();
  // Lets the still scene settle, so that later presents come from the particles.
  Frames(2);
  const int presented = graphics().framesPresented();
  confetti.Play();
  Frames(3);
  EXPECT_EQ(graphics().framesPresented(), presented + 3);
  confetti.Clear();
  Frames(3);
  // Of the three frames after Clear only one is presented, the one that shows the particles gone:
  // 3 + 1 = 4.
  EXPECT_EQ(graphics().framesPresented(), presented + 4);
}

TEST_F(GraphicsTest, ASaveToAnUnwritablePlaceFailsWithAnError) {
  // The failure is reported through the return value and one logged error, not by an exception.
  EXPECT_FALSE(graphics().SaveFramePng("/no/such/dir/frame.png"));
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
