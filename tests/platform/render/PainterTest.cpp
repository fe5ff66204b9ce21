#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/core/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/render/Window.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::Drawable;
using engine::GameObject;
using engine::Graphics;
using engine::Painter;
using engine::Quad;
using engine::Sprite;
using engine::Vector2;

const std::string kBlock = std::string(WORDWHEEL_TEST_DATA_DIR) + "/sprites/block_200x100.png";

// Draws whatever the test hands it, in the order the test picks.
class ProbeDrawable : public engine::Component, public Drawable {
 public:
  std::function<void(Painter&)> paint;
  int order = 0;

  void Draw(Painter& painter) override { paint(painter); }
  [[nodiscard]] int drawOrder() const override { return order; }
};

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

class PainterTest : public EngineFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window().Open({.title = "test", .width = 540, .height = 960, .headless = true}));
    GameObject& cameraObject = GameObject::Create("Main Camera");
    camera = &cameraObject.AddComponent<Camera>();
    camera->SetOrthographicSize(4.0f);  // 120 pixels per unit
    camera->SetBackgroundColor(Color::Black());
  }

  engine::Window& window() { return engine().System<engine::Window>(); }
  Graphics& graphics() { return engine().System<Graphics>(); }

  ProbeDrawable& Probe(std::function<void(Painter&)> paint, int order = 0) {
    auto& probe = GameObject::Create("Probe").AddComponent<ProbeDrawable>();
    probe.paint = std::move(paint);
    probe.order = order;
    return probe;
  }

  // The colour of one target pixel (top-left origin) of the frame just drawn.
  Rgb PixelAt(int x, int y) {
    Uint32 pixel = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(window().renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    const auto* bytes = reinterpret_cast<const Uint8*>(&pixel);
    return {bytes[0], bytes[1], bytes[2]};
  }

  static Quad Square(Vector2 centre, float half) {
    return {centre + Vector2{-half, -half}, centre + Vector2{half, -half},
            centre + Vector2{half, half}, centre + Vector2{-half, half}};
  }

  Camera* camera = nullptr;
};

TEST_F(PainterTest, MapsWorldToTargetPixelsAroundTheCamera) {
  camera->transform().SetPosition({1.0f, 1.0f, -10.0f});
  Painter painter(window().renderer(), {1.0f, 1.0f}, 4.0f);
  EXPECT_EQ(painter.pixelWidth(), 540);
  EXPECT_EQ(painter.pixelHeight(), 960);
  EXPECT_FLOAT_EQ(painter.pixelsPerUnit(), 120.0f);
  EXPECT_EQ(painter.WorldToPixel({1.0f, 1.0f}), (Vector2{270.0f, 480.0f}));
  EXPECT_EQ(painter.WorldToPixel({2.0f, 3.0f}), (Vector2{390.0f, 240.0f}));
  EXPECT_EQ(painter.PixelToWorld({390.0f, 240.0f}), (Vector2{2.0f, 3.0f}));
}

TEST_F(PainterTest, ClearsWithTheBackgroundAndBlendsByAlpha) {
  camera->SetBackgroundColor(Color::Hex(0x0000FF));
  Probe([](Painter& p) { p.DrawQuad(Square({0.0f, 0.0f}, 1.0f), Color{1, 0, 0, 0.5f}); });
  ASSERT_TRUE(graphics().DrawFrame());
  EXPECT_EQ(PixelAt(10, 10), (Rgb{0, 0, 255}));
  const Rgb mixed = PixelAt(270, 480);
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.b, 127, 2);
}

TEST_F(PainterTest, ALargeSeeThroughFillBlendsAsASmallOne) {
  camera->SetBackgroundColor(Color::Hex(0x208040));
  const Color veil{1, 0.5f, 0.25f, 0.45f};
  // A fill that runs past three edges of the frame, and a small one below it.
  Probe([&](Painter& p) {
    p.DrawQuad(Square({0.0f, 3.0f}, 5.0f), veil);
    p.DrawQuad(Square({0.0f, -3.5f}, 0.1f), veil);
  });
  ASSERT_TRUE(graphics().DrawFrame());
  const Rgb large = PixelAt(270, 300);
  const Rgb small = PixelAt(270, 900);
  EXPECT_NEAR(large.r, small.r, 1);
  EXPECT_NEAR(large.g, small.g, 1);
  EXPECT_NEAR(large.b, small.b, 1);
  EXPECT_NEAR(small.r, 0.45 * 255 + 0.55 * 0x20, 2);
  EXPECT_EQ(PixelAt(270, 955), (Rgb{0x20, 0x80, 0x40}));  // under neither
}

TEST_F(PainterTest, DrawablesFollowTheirOrderAndEqualOrdersKeepHierarchyOrder) {
  // Added high, lower, then high again: drawn lower, high, then the later high on top.
  Probe([](Painter& p) { p.DrawQuad(Square({0.0f, 0.0f}, 1.0f), Color{0, 1, 0, 1}); }, 2);
  Probe([](Painter& p) { p.DrawQuad(Square({0.5f, 0.0f}, 1.0f), Color{1, 0, 0, 1}); }, 1);
  Probe([](Painter& p) { p.DrawQuad(Square({0.0f, 0.0f}, 0.5f), Color{0, 0, 1, 1}); }, 2);
  ASSERT_TRUE(graphics().DrawFrame());
  EXPECT_EQ(PixelAt(270, 480), (Rgb{0, 0, 255}));        // the later equal order on top
  EXPECT_EQ(PixelAt(270 + 96, 480), (Rgb{0, 255, 0}));   // green over red
  EXPECT_EQ(PixelAt(270 + 150, 480), (Rgb{255, 0, 0}));  // red sticks out
  EXPECT_EQ(graphics().lastTriangleCount(), 6);
}

TEST_F(PainterTest, DrawsSpritePicturesTheRightWayUp) {
  const Sprite block = Sprite::Load(kBlock);
  ASSERT_TRUE(block);
  // The block is red on its left half and blue on its right half.
  Probe([block](Painter& p) {
    p.DrawSprite({Vector2{-1, -0.5f}, Vector2{1, -0.5f}, Vector2{1, 0.5f}, Vector2{-1, 0.5f}},
                 block, Color::White());
  });
  ASSERT_TRUE(graphics().DrawFrame());
  EXPECT_EQ(PixelAt(270 - 60, 480), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(270 + 60, 480), (Rgb{0, 0, 255}));
}

TEST_F(PainterTest, DrawsTriangleListsInWorldAndPixels) {
  Probe([](Painter& p) {
    const std::vector<engine::PaintVertex> world{{{-1, -1}, Color{0, 1, 0, 1}, {}},
                                                 {{1, -1}, Color{0, 1, 0, 1}, {}},
                                                 {{0, 1}, Color{0, 1, 0, 1}, {}}};
    p.DrawTriangles(world);
    const std::vector<engine::PaintVertex> pixels{{{0, 0}, Color{1, 0, 0, 1}, {}},
                                                  {{40, 0}, Color{1, 0, 0, 1}, {}},
                                                  {{0, 40}, Color{1, 0, 0, 1}, {}},
                                                  {{1, 1}, Color{1, 0, 0, 1}, {}}};
    p.DrawPixelTriangles(pixels);  // the fourth vertex makes no triangle
  });
  ASSERT_TRUE(graphics().DrawFrame());
  EXPECT_EQ(PixelAt(270, 500), (Rgb{0, 255, 0}));
  EXPECT_EQ(PixelAt(5, 5), (Rgb{255, 0, 0}));
  EXPECT_EQ(graphics().lastTriangleCount(), 2);
}

TEST_F(PainterTest, StretchedPicturesAreFilteredAndBlendedAsAsked) {
  // Four texels in a row: opaque red twice, then transparent (of red) twice.
  SDL_Renderer* renderer = window().renderer();
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 1);
  ASSERT_NE(texture, nullptr);
  const std::array<Uint32, 4> texels{0xFFFF0000, 0xFFFF0000, 0x00FF0000, 0x00FF0000};
  SDL_UpdateTexture(texture, nullptr, texels.data(), 16);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  camera->SetBackgroundColor(Color::Hex(0x0000FF));
  Probe([texture](Painter& p) {
    // Halved: the middle pixel averages an opaque and a transparent texel.
    p.DrawPixelImage(texture, {1, 0, 2, 1}, {10, 10, 1, 1});
    p.DrawPixelImage(texture, {0, 0, 2, 1}, {20, 10, 1, 1}, Color{1, 1, 1, 0.5f});
    p.DrawPixelImage(texture, {2, 0, 2, 1}, {30, 10, 1, 1}, Color::White(), engine::Blend::Replace);
  });
  ASSERT_TRUE(graphics().DrawFrame());
  const Rgb half = PixelAt(10, 10);
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_NEAR(half.b, 127, 2);
  const Rgb faded = PixelAt(20, 10);
  EXPECT_NEAR(faded.r, 128, 2);
  EXPECT_NEAR(faded.b, 127, 2);
  EXPECT_EQ(PixelAt(30, 10), (Rgb{255, 0, 0}));  // its colour kept, the frame's blue gone
  EXPECT_EQ(graphics().lastTriangleCount(), 6);
  SDL_DestroyTexture(texture);
}

// The block's corners on the target's pixels at its own size (200 x 100 pixels), centred.
constexpr float kUnitsPerPixel = 1.0f / 120.0f;
const Quad kBlockAtOwnSize{Vector2{-100, -50} * kUnitsPerPixel, Vector2{100, -50} * kUnitsPerPixel,
                           Vector2{100, 50} * kUnitsPerPixel, Vector2{-100, 50} * kUnitsPerPixel};

// The same quad as triangles, which always take the geometry path.
std::vector<engine::PaintVertex> AsTriangles(const Quad& q, Color color) {
  const engine::PaintVertex ll{q[0], color, {0, 1}};
  const engine::PaintVertex lr{q[1], color, {1, 1}};
  const engine::PaintVertex ur{q[2], color, {1, 0}};
  const engine::PaintVertex ul{q[3], color, {0, 0}};
  return {ll, lr, ur, ll, ur, ul};
}

class PainterPathTest : public PainterTest, public ::testing::WithParamInterface<Color> {
 protected:
  // The pixels of the block's box (and a pixel around it) in the frame just drawn.
  std::vector<Uint32> BlockPixels() {
    std::vector<Uint32> pixels(202 * 102);
    SDL_Rect box{270 - 101, 480 - 51, 202, 102};
    SDL_RenderReadPixels(window().renderer(), &box, SDL_PIXELFORMAT_RGBA32, pixels.data(), 202 * 4);
    return pixels;
  }
};

TEST_P(PainterPathTest, TheCopyAndTheTrianglesDrawAnUprightPictureAlike) {
  const Color color = GetParam();
  const Sprite block = Sprite::Load(kBlock);
  camera->SetBackgroundColor(Color::Hex(0x208040));
  auto& probe = Probe([&](Painter& p) { p.DrawSprite(kBlockAtOwnSize, block, color); });
  ASSERT_TRUE(graphics().DrawFrame());
  const std::vector<Uint32> copied = BlockPixels();
  probe.paint = [&](Painter& p) {
    p.DrawTriangles(AsTriangles(kBlockAtOwnSize, color), block.Texture(p.renderer()));
  };
  ASSERT_TRUE(graphics().DrawFrame());
  const std::vector<Uint32> triangles = BlockPixels();
  // The software renderer's triangles sample half a texel to the left of the copy: inside the
  // picture a pixel may match its right-hand neighbour instead, so the seam between red and
  // blue moves by one pixel. The edges match exactly.
  const auto difference = [](Uint32 a, Uint32 b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                       static_cast<int>((b >> shift) & 0xFF)));
    }
    return worst;
  };
  int worst = 0;
  for (size_t i = 0; i < copied.size(); ++i) {
    int best = difference(copied[i], triangles[i]);
    if (i % 202 > 1 && i % 202 < 200) {
      best = std::min(best, difference(copied[i], triangles[i + 1]));
    }
    worst = std::max(worst, best);
  }
  EXPECT_LE(worst, 2);
}

INSTANTIATE_TEST_SUITE_P(Colours, PainterPathTest,
                         ::testing::Values(Color::White(), Color{1, 0.5f, 0.25f, 1},
                                           Color{1, 1, 1, 0.5f}, Color{0.2f, 1, 0.6f, 0.3f}));

TEST_F(PainterTest, StretchedPicturesAreFilteredUprightOrMirrored) {
  const Sprite block = Sprite::Load(kBlock);
  EXPECT_TRUE(block.opaque());
  EXPECT_FALSE(Sprite::Load(WORDWHEEL_ASSETS_DIR "/Sprites/circle.png").opaque());
  // Twice its size: 400 x 200 pixels, the seam between red and blue at x = 270.
  const Quad upright{Vector2{-200, -100} * kUnitsPerPixel, Vector2{200, -100} * kUnitsPerPixel,
                     Vector2{200, 100} * kUnitsPerPixel, Vector2{-200, 100} * kUnitsPerPixel};
  const Quad mirrored{upright[1], upright[0], upright[3], upright[2]};
  auto mixedAtSeam = [this] {
    int mixed = 0;
    for (int x = 265; x < 275; ++x) {
      const Rgb c = PixelAt(x, 480);
      mixed += c.r > 10 && c.b > 10 ? 1 : 0;
    }
    return mixed;
  };
  auto& probe = Probe([&](Painter& p) { p.DrawSprite(upright, block, Color::White()); });
  ASSERT_TRUE(graphics().DrawFrame());
  EXPECT_EQ(mixedAtSeam(), 2);
  EXPECT_EQ(PixelAt(270 - 100, 480), (Rgb{255, 0, 0}));
  // Mirrored, it goes through the triangles, which a copy cannot mirror.
  probe.paint = [&](Painter& p) { p.DrawSprite(mirrored, block, Color::White()); };
  ASSERT_TRUE(graphics().DrawFrame());
  EXPECT_EQ(mixedAtSeam(), 2);
  EXPECT_EQ(PixelAt(270 - 100, 480), (Rgb{0, 0, 255}));
}

TEST_F(PainterTest, APictureKeptAtItsDrawnSizeAndColourLooksAsOneTintedInEachFrame) {
  const Sprite block = Sprite::Load(kBlock);
  const Quad stretched{Vector2{-150, -40} * kUnitsPerPixel, Vector2{150, -40} * kUnitsPerPixel,
                       Vector2{150, 40} * kUnitsPerPixel, Vector2{-150, 40} * kUnitsPerPixel};
  camera->SetBackgroundColor(Color::Hex(0x208040));
  Probe([&](Painter& p) { p.DrawSprite(stretched, block, Color{0.5f, 1, 0.8f, 0.6f}); });
  // The first frame tints the picture as it copies it; by the third it is kept ready.
  std::vector<std::vector<Rgb>> frames;
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_TRUE(graphics().DrawFrame());
    std::vector<Rgb>& row = frames.emplace_back();
    for (int x = 270 - 152; x < 270 + 152; x += 3) {
      row.push_back(PixelAt(x, 480));
    }
  }
  for (size_t i = 0; i < frames[0].size(); ++i) {
    EXPECT_NEAR(frames[2][i].r, frames[0][i].r, 2) << i;
    EXPECT_NEAR(frames[2][i].g, frames[0][i].g, 2) << i;
    EXPECT_NEAR(frames[2][i].b, frames[0][i].b, 2) << i;
  }
}

TEST_F(PainterTest, ATurnedPictureCopiedLooksAsItsTriangles) {
  const Sprite block = Sprite::Load(kBlock);
  Quad turned = kBlockAtOwnSize;
  const float turn = 30.0f * 3.14159265f / 180.0f;
  for (Vector2& corner : turned) {
    corner = {corner.x * std::cos(turn) - corner.y * std::sin(turn),
              corner.x * std::sin(turn) + corner.y * std::cos(turn)};
  }
  camera->SetBackgroundColor(Color::Hex(0x208040));
  const Color tint{1, 0.8f, 0.6f, 0.7f};
  Probe([&](Painter& p) { p.DrawSprite(turned, block, tint); });
  // The first frame draws the triangles; by the third the picture is kept at its size and
  // colour, and the software renderer's turned copy lays it down.
  const auto boxPixels = [&] {
    std::vector<Uint32> pixels(240 * 240);
    SDL_Rect box{270 - 120, 480 - 120, 240, 240};
    SDL_RenderReadPixels(window().renderer(), &box, SDL_PIXELFORMAT_RGBA32, pixels.data(), 240 * 4);
    return pixels;
  };
  std::vector<std::vector<Uint32>> frames;
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_TRUE(graphics().DrawFrame());
    frames.push_back(boxPixels());
  }
  int background = 0;
  int differing = 0;
  for (size_t i = 0; i < frames[0].size(); ++i) {
    background += frames[2][i] == frames[2][0] ? 1 : 0;
    int worst = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      worst = std::max(worst, std::abs(static_cast<int>((frames[0][i] >> shift) & 0xFF) -
                                       static_cast<int>((frames[2][i] >> shift) & 0xFF)));
    }
    differing += worst > 16 ? 1 : 0;
  }
  // Both take the nearest texel, from points that may lie a pixel apart: only pixels along
  // the edges and the seam between red and blue may differ.
  const int covered = static_cast<int>(frames[0].size()) - background;
  EXPECT_NEAR(covered, 200 * 100, 400);
  EXPECT_LT(differing, covered / 20) << differing << " of " << covered;
}

TEST_F(PainterTest, NothingIsDrawnWithoutAWindow) {
  window().Close();
  EXPECT_FALSE(graphics().DrawFrame());
  EXPECT_FALSE(graphics().SaveFramePng((dataDir() / "frame.png").string()));
}

}  // namespace
