#include "platform/render/DrawOrder.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"
#include "support/EngineFixture.h"
#include "support/TestCamera.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::SpriteRenderer;
using engine::UiKit;
using engine::Vector2;

const std::string kBlock = std::string(WORDWHEEL_TEST_DATA_DIR) + "/sprites/block_200x100.png";
// A white disc on a see-through square.
const std::string kCircle = WORDWHEEL_ASSETS_DIR "/Sprites/circle.png";

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

// A 540 x 960 frame at 120 pixels per world unit; the canvas is 1080 x 1920 units, two to a
// pixel. The block sprite is 2 x 1 units, red on its left half and blue on its right.
class DrawOrderTest : public EngineFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window().Open({.title = "order", .width = 540, .height = 960, .headless = true}));
    TestCamera::Make(4.0f).SetBackgroundColor(Color::Black());
  }

  engine::Window& window() { return engine().System<engine::Window>(); }

  // A canvas at `order` holding one opaque image of `size` canvas units at its centre.
  Canvas& CanvasWithImage(const std::string& name, int order, Vector2 size, Color color) {
    Canvas& canvas = UiKit::MakeCanvas(name);
    canvas.SetSortingOrder(order);
    UiKit::MakeImage(canvas.transform(), name + "Image", {.size = size}, {.color = color});
    return canvas;
  }

  SpriteRenderer& Block(int order) {
    auto& sprite = GameObject::Create("Block").AddComponent<SpriteRenderer>();
    sprite.SetSprite(engine::Sprite::Load(kBlock));
    sprite.SetSortingOrder(order);
    return sprite;
  }

  Rgb Draw(int x, int y) {
    EXPECT_TRUE(engine().System<engine::Graphics>().DrawFrame());
    return PixelAt(x, y);
  }

  // The colour of one pixel (top-left origin) of the frame just drawn.
  Rgb PixelAt(int x, int y) {
    Uint32 pixel = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(window().renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    const auto* bytes = reinterpret_cast<const Uint8*>(&pixel);
    return {bytes[0], bytes[1], bytes[2]};
  }

  // How many pixels of a box (top-left origin) are near white.
  int WhitePixelsIn(int left, int top, int width, int height) {
    int count = 0;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) {
        const Rgb c = PixelAt(x, y);
        count += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
      }
    }
    return count;
  }
};

TEST_F(DrawOrderTest, ASpriteDrawsBetweenTwoCanvasesByTheirSortingOrders) {
  // Made front first, so that only the orders can put them in place.
  CanvasWithImage("Front", 10, {100, 100}, Color{0, 1, 0, 1});
  Block(0);
  CanvasWithImage("Back", -10, {1080, 1920}, Color::White());

  EXPECT_EQ(Draw(270, 480), kGreen);        // the front canvas over the sprite
  EXPECT_EQ(PixelAt(270 - 90, 480), kRed);  // the sprite over the back canvas
  EXPECT_EQ(PixelAt(270 + 90, 480), kBlue);
  EXPECT_EQ(PixelAt(20, 20), kWhite);  // the back canvas over the camera's background
}

TEST_F(DrawOrderTest, EqualOrdersKeepHierarchyOrderAcrossCanvasesAndSprites) {
  CanvasWithImage("Under", 0, {1080, 1920}, Color::White());
  Block(0);
  CanvasWithImage("Over", 0, {100, 100}, Color{0, 1, 0, 1});
  EXPECT_EQ(Draw(270, 480), kGreen);
  EXPECT_EQ(PixelAt(270 - 90, 480), kRed);
  EXPECT_EQ(PixelAt(20, 20), kWhite);
}

TEST_F(DrawOrderTest, ACanvasDrawsTheRenderersUnderItInHierarchyOrder) {
  Canvas& canvas = CanvasWithImage("Canvas", 5, {1080, 1920}, Color::White());
  auto& sprite = GameObject::Create("Block", &canvas.transform()).AddComponent<SpriteRenderer>();
  sprite.SetSprite(engine::Sprite::Load(kBlock));
  sprite.SetSortingOrder(-100);  // its place is the canvas's, after the image before it
  sprite.transform().SetLocalScale({240, 240, 1});  // 240 canvas units to a world unit
  UiKit::MakeImage(canvas.transform(), "Cover", {.size = {100, 100}}, {.color = Color{0, 1, 0, 1}});
  EXPECT_EQ(Draw(270, 480), kGreen);
  EXPECT_EQ(PixelAt(270 - 90, 480), kRed);
  EXPECT_EQ(PixelAt(20, 20), kWhite);
  const auto drawables = engine::DrawOrder::Collect(scene());
  ASSERT_EQ(drawables.size(), 1u);  // the canvas answers for all of it
  EXPECT_EQ(drawables[0], static_cast<engine::Drawable*>(&canvas));
}

TEST_F(DrawOrderTest, AWorldLabelDrawsByItsOrderAgainstSprites) {
  Block(0);
  GameObject& letter = GameObject::Create("Letter");
  letter.transform().SetPosition({-0.5f, 0, 0});
  auto& label = letter.AddComponent<Label>();
  label.text = "W";
  label.fontSize = 0.8f;  // world units: about 96 pixels high
  label.alignment = engine::Alignment::MiddleCenter;
  label.bold = true;

  // The letter's box, centred a half unit left of the centre, over the red half.
  const int left = 270 - 60 - 40;
  const int top = 480 - 40;
  label.SetSortingOrder(1);
  Draw(0, 0);
  EXPECT_GT(WhitePixelsIn(left, top, 80, 80), 600);
  EXPECT_EQ(WhitePixelsIn(270 + 10, top, 80, 80), 0);  // nothing over the blue half

  label.SetSortingOrder(-1);
  Draw(0, 0);
  EXPECT_EQ(WhitePixelsIn(left, top, 80, 80), 0);
  EXPECT_EQ(PixelAt(270 - 60, 480), kRed);
}

}  // namespace

namespace {

TEST_F(DrawOrderTest, AWorldLabelHangsFromItsPositionByItsAlignmentInItsColour) {
  auto& label = GameObject::Create("Note").AddComponent<Label>();
  label.text = "HH";
  label.fontSize = 0.5f;
  label.color = Color{0, 1, 0, 1};
  label.alignment = engine::Alignment::UpperLeft;
  Draw(0, 0);
  int green = 0;
  int elsewhere = 0;
  for (int y = 380; y < 580; y += 2) {
    for (int x = 170; x < 370; x += 2) {
      const Rgb c = PixelAt(x, y);
      const bool lit = c.g > 200;
      (x >= 270 && y >= 480 ? green : elsewhere) += lit ? 1 : 0;
      EXPECT_EQ(c.r, 0);
    }
  }
  EXPECT_GT(green, 100);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(DrawOrderTest, AWorldLabelThatCannotBeDrawnSaysWhyOnce) {
  auto& label = GameObject::Create("Blank").AddComponent<Label>();
  label.text = "\u200B";  // a character of no width: no picture can be made of it
  label.fontSize = 0.5f;
  Draw(0, 0);
  Draw(0, 0);
  const auto warnings = log.Texts(engine::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "The label on 'Blank' cannot be drawn: no picture could be made of its text");
}

}  // namespace

namespace {

int TrianglesOfAFrame(engine::Engine& engine) {
  EXPECT_TRUE(engine.System<engine::Graphics>().DrawFrame());
  return engine.System<engine::Graphics>().lastTriangleCount();
}

TEST_F(DrawOrderTest, NothingUnderAnOpaquePictureOverTheWholeFrameIsDrawn) {
  CanvasWithImage("Back", -10, {1080, 1920}, Color::White());
  Block(0);
  Canvas& front = CanvasWithImage("Front", 10, {1200, 2000}, Color{0, 1, 0, 1});
  auto* cover = front.gameObject().GetComponentInChildren<engine::Image>();
  UiKit::MakeImage(front.transform(), "Badge", {.size = {100, 100}}, {.color = Color{0, 0, 1, 1}});

  EXPECT_EQ(TrianglesOfAFrame(engine()), 2 + 2);  // the cover and the badge over it
  EXPECT_EQ(PixelAt(20, 20), kGreen);
  EXPECT_EQ(PixelAt(270, 480), kBlue);

  // Whatever lets the frame show through draws everything again.
  const auto drawnWith = [&](auto change, auto undo) {
    change();
    const int triangles = TrianglesOfAFrame(engine());
    undo();
    return triangles;
  };
  const int everything = 2 + 2 + 2 + 2;
  EXPECT_EQ(drawnWith([&] { cover->color.a = 0.9f; }, [&] { cover->color.a = 1; }), everything);
  EXPECT_EQ(drawnWith(
                [&] {
                  cover->rectTransform().SetSizeDelta({1000, 2000});
                },
                [&] {
                  cover->rectTransform().SetSizeDelta({1200, 2000});
                }),
            everything);
  EXPECT_EQ(drawnWith([&] { cover->sprite = engine::Sprite::Load(kCircle); },
                      [&] { cover->sprite = {}; }),
            everything);
  EXPECT_EQ(drawnWith(
                [&] {
                  cover->rectTransform().SetLocalEulerAngles({0, 0, 5});
                },
                [&] { cover->rectTransform().SetLocalEulerAngles({}); }),
            everything);
  EXPECT_EQ(TrianglesOfAFrame(engine()), 2 + 2);
}

TEST_F(DrawOrderTest, AnOpaqueCoverInsideACanvasHidesWhatTheCanvasDrewBefore) {
  Canvas& canvas = CanvasWithImage("Canvas", 0, {100, 100}, Color{1, 0, 0, 1});
  UiKit::MakeImage(canvas.transform(), "Backdrop", {.size = {1080, 1920}},
                   {.sprite = engine::Sprite::Load(kBlock)});
  UiKit::MakeImage(canvas.transform(), "Badge", {.size = {100, 100}}, {.color = Color{0, 1, 0, 1}});
  EXPECT_EQ(TrianglesOfAFrame(engine()), 2 + 2);
  EXPECT_EQ(PixelAt(270, 480), kGreen);
  EXPECT_EQ(PixelAt(20, 480), kRed);  // the block's left half
}

}  // namespace
