/*
 * Checks lines at two levels: the triangles LineRenderer builds from its points, and the pixels
 * those triangles leave in a headless frame. The geometry tests read BuildTriangles and bounds
 * directly and need no window. The frame tests add a window and a camera to the same fixture, draw
 * half see-through lines and compare pixels with the colour of a single layer. In those, a frame
 * has to be drawn before its pixels are read. Material sharing, shader lookup and the editing of
 * points are covered as well.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::LineRenderer;
using engine::Material;
using engine::PaintVertex;
using engine::Shader;
using engine::Vector2;
using engine::Vector3;

// Twice the signed area of the triangle a, b, p: above zero when p lies left of the way from a to
// b, below zero on the right, zero on the line. For (0, 0), (1, 0) and (0, 1) it is 1.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Whether some triangle of the list covers the point.
bool Covers(const std::vector<PaintVertex>& triangles, Vector2 p) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const float d0 = Cross(triangles[i].position, triangles[i + 1].position, p);
    const float d1 = Cross(triangles[i + 1].position, triangles[i + 2].position, p);
    const float d2 = Cross(triangles[i + 2].position, triangles[i].position, p);
    const bool negative = d0 < 0 || d1 < 0 || d2 < 0;
    const bool positive = d0 > 0 || d1 > 0 || d2 > 0;
    // A point is outside only if it lies left of one edge and right of another. Asking for mixed
    // signs rather than for one fixed sign makes the test work for either winding, and a point on
    // an edge counts as covered.
    if (!(negative && positive)) {
      return true;
    }
  }
  return false;
}

class LineRendererTest : public EngineFixture {
 protected:
  // Both ends get the same width, so the default of 0.2 puts the edges 0.1 from the middle. Tests
  // that need a taper set the widths again afterwards.
  LineRenderer& Line(std::vector<Vector3> points, int caps, int corners, float width = 0.2f) {
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions(std::move(points));
    line.SetNumCapVertices(caps);
    line.SetNumCornerVertices(corners);
    line.SetStartWidth(width);
    line.SetEndWidth(width);
    return line;
  }
};

struct ShapeCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores, and no
  // two cases may share one.
  std::string name;
  std::vector<Vector3> points;
  int caps;
  int corners;
  size_t triangles;
};

class LineTriangleCountTest : public LineRendererTest,
                              public ::testing::WithParamInterface<ShapeCase> {};

// Each segment is two triangles; a round cap with n vertices is n + 1 triangles at each end;
// a corner with n vertices is n + 1 triangles on its outer side.
TEST_P(LineTriangleCountTest, BuildsTheExpectedTriangles) {
  const ShapeCase& c = GetParam();
  LineRenderer& line = Line(c.points, c.caps, c.corners);
  const std::vector<PaintVertex> triangles = line.BuildTriangles();
  EXPECT_EQ(triangles.size() % 3, 0u);
  EXPECT_EQ(triangles.size() / 3, c.triangles);
}

// RoundCorner adds up to 31: two segments give 4, two caps of 9 give 18 and the corner gives 9.
// RoundEnds asks for corner vertices too but has no corner, so it stays at 2 + 18 = 20. A middle
// point on a straight run leaves no gap to fill and adds nothing, and a repeated point makes no
// segment of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineTriangleCountTest,
    ::testing::Values(
        ShapeCase{"FlatEnds", {{0, 0, 0}, {2, 0, 0}}, 0, 0, 2},
        ShapeCase{"RoundEnds", {{0, 0, 0}, {2, 0, 0}}, 8, 8, 20},
        ShapeCase{"BevelledCorner", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0, 0, 5},
        ShapeCase{"RoundCorner", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 8, 8, 31},
        ShapeCase{"StraightThroughAMiddlePoint", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0, 8, 4},
        ShapeCase{"RepeatedPointsAreOne", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 0, 0, 2},
        ShapeCase{"NoLengthDrawsNothing", {{1, 1, 0}, {1, 1, 0}}, 8, 8, 0},
        ShapeCase{"OnePointDrawsNothing", {{1, 1, 0}}, 8, 8, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(LineRendererTest, RoundCapsMakeAStadium) {
  LineRenderer& line = Line({{0, 0, 0}, {2, 0, 0}}, 8, 8);
  const std::vector<PaintVertex> triangles = line.BuildTriangles();
  for (const PaintVertex& vertex : triangles) {
    // Every corner lies within half the width of the segment.
    const float along = std::fmin(std::fmax(vertex.position.x, 0.0f), 2.0f);
    // `along` is x held within the segment, so this measures the distance to the nearest point of
    // the segment, beside it as well as past its ends.
    EXPECT_LE((vertex.position - Vector2{along, 0.0f}).Length(), 0.1f + 1e-5f);
  }
  EXPECT_TRUE(Covers(triangles, {-0.09f, 0.0f}));
  EXPECT_TRUE(Covers(triangles, {2.09f, 0.0f}));
  // (-0.06, 0.06) is 0.085 from the end point, inside the cap's radius of 0.1, while (-0.08, 0.08)
  // further down is 0.113 away.
  EXPECT_TRUE(Covers(triangles, {-0.06f, 0.06f}));
  EXPECT_TRUE(Covers(triangles, {1.0f, 0.099f}));
  EXPECT_FALSE(Covers(triangles, {-0.11f, 0.0f}));
  EXPECT_FALSE(Covers(triangles, {-0.08f, 0.08f}));  // outside the circle, inside its box
  EXPECT_FALSE(Covers(triangles, {1.0f, 0.11f}));
}

TEST_F(LineRendererTest, FlatEndsStopAtThePoints) {
  LineRenderer& line = Line({{0, 0, 0}, {2, 0, 0}}, 0, 0);
  const std::vector<PaintVertex> triangles = line.BuildTriangles();
  EXPECT_TRUE(Covers(triangles, {0.01f, 0.09f}));
  // With no cap vertices the line must not reach even 0.01 past its first point.
  EXPECT_FALSE(Covers(triangles, {-0.01f, 0.0f}));
  EXPECT_FALSE(Covers(triangles, {2.01f, 0.0f}));
}

TEST_F(LineRendererTest, RoundCornersFillTheOuterSideOfATurn) {
  LineRenderer& line = Line({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0, 8);
  const std::vector<PaintVertex> triangles = line.BuildTriangles();
  // This point is 0.085 from the corner, within the radius of 0.1, yet beyond the straight cut of
  // a bevel, so only a rounded corner covers it. The next one is 0.127 away.
  EXPECT_TRUE(Covers(triangles, {1.06f, -0.06f}));   // the rounded outer corner
  EXPECT_FALSE(Covers(triangles, {1.09f, -0.09f}));  // but not the square one
}

TEST_F(LineRendererTest, WidthAndColourRunFromStartToEnd) {
  LineRenderer& line = Line({{0, 0, 0}, {2, 0, 0}}, 0, 0);
  line.SetStartWidth(0.2f);
  line.SetEndWidth(0.4f);
  line.SetStartColor(Color{1, 0, 0, 1});
  line.SetEndColor(Color{0, 0, 1, 0.5f});
  for (const PaintVertex& vertex : line.BuildTriangles()) {
    // A single segment has vertices only at x = 0 and x = 2, so the midpoint tells the two ends
    // apart. The edges lie half the width from the axis: 0.1 at the start and 0.2 at the end.
    const bool atEnd = vertex.position.x > 1.0f;
    EXPECT_NEAR(std::fabs(vertex.position.y), atEnd ? 0.2f : 0.1f, 1e-5f);
    EXPECT_EQ(vertex.color, atEnd ? (Color{0, 0, 1, 0.5f}) : (Color{1, 0, 0, 1}));
  }
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
  LineRenderer& line = Line({{0, 0, 0}, {1, 0, 0}}, 0, 0);
  line.SetUseWorldSpace(false);
  line.transform().SetPosition({5.0f, 1.0f, 0.0f});
  line.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  const engine::Rect box = line.bounds();
  // The points scale to 0..2 and move to 5..7, but the width stays at 0.2 whatever the object's
  // scale: 5 - 0.1 = 4.9, and 2 + 0.2 = 2.2. A scaled width would give 4.8 and 2.4.
  EXPECT_NEAR(box.x, 4.9f, 1e-5f);
  EXPECT_NEAR(box.width, 2.2f, 1e-5f);
  EXPECT_NEAR(box.y, 0.9f, 1e-5f);
  line.SetUseWorldSpace(true);
  // In world space the object's position and scale are ignored, so the box starts at 0 - 0.1
  // again.
  EXPECT_NEAR(line.bounds().x, -0.1f, 1e-5f);
}

TEST_F(LineRendererTest, BoundsCoverThePointsAndHalfTheWidth) {
  LineRenderer& line = Line({{0, 0, 0}, {2, 1, 0}}, 8, 8);
  const engine::Rect box = line.bounds();
  // The box of the points, 2 by 1, grows by 0.1 on all four sides.
  EXPECT_NEAR(box.x, -0.1f, 1e-5f);
  EXPECT_NEAR(box.y, -0.1f, 1e-5f);
  EXPECT_NEAR(box.width, 2.2f, 1e-5f);
  EXPECT_NEAR(box.height, 1.2f, 1e-5f);
}

TEST_F(LineRendererTest, OwnMaterialIsACopyOfTheSharedOne) {
  LineRenderer& line = Line({{0, 0, 0}, {2, 0, 0}}, 0, 0);
  auto shared = std::make_shared<Material>(Shader::Find("Sprites/Default"));
  shared->SetColor(Color{1, 1, 1, 0.5f});
  line.SetSharedMaterial(shared);

  // The first call copies the shared material and puts the copy in its place on the line; later
  // calls return that same copy. Changes made through it therefore stay off other users of
  // `shared`.
  Material& own = line.material();
  own.SetInt("_SrcBlend", 5);
  own.EnableKeyword("_ALPHABLEND_ON");
  EXPECT_EQ(own.shader().name(), "Sprites/Default");
  EXPECT_FALSE(shared->HasProperty("_SrcBlend"));
  EXPECT_FALSE(shared->IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_EQ(line.sharedMaterial().get(), &own);
  EXPECT_EQ(&line.material(), &own);
  // The material's tint multiplies the line's colours.
  EXPECT_FLOAT_EQ(line.BuildTriangles()[0].color.a, 0.5f);
}

TEST_F(LineRendererTest, WithoutAMaterialTheOwnOneIsTheDefaultSpriteShader) {
  LineRenderer& line = Line({{0, 0, 0}, {2, 0, 0}}, 0, 0);
  // Has to be asked before material() is called, since that call creates the line's own material.
  EXPECT_EQ(line.sharedMaterial(), nullptr);
  EXPECT_EQ(line.material().shader().name(), "Sprites/Default");
  EXPECT_EQ(line.material().GetInt("_ZWrite"), 0);
}

TEST_F(LineRendererTest, UnknownShadersAreEmptyAndLogged) {
  // A failed lookup gives a value that tests as false and leaves a message in the log, so callers
  // can check it before use.
  EXPECT_FALSE(Shader::Find("Custom/Glow"));
  EXPECT_TRUE(log.Contains("Shader Custom/Glow not found"));
}

// Channels are ints so that they print as numbers and can be subtracted without wrapping round.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// Rgb.
void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Whether no channel of `a` and `b` differs by more than `tolerance`.
bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Lines drawn into a headless frame over a plain background, 120 pixels per world unit with
// the world's origin at pixel (270, 480).
class LineFrameTest : public LineRendererTest {
 protected:
  static constexpr Rgb kBackground{0x20, 0x40, 0x80};
  // Half see-through so that a second layer shows: once over the background gives 0.5 x 255 + 0.5
  // x 32, about 144, in red, while twice would give about (199, 207, 32), far outside the
  // tolerance of 2.
  static constexpr Color kHalfYellow{1.0f, 1.0f, 0.0f, 0.5f};
  // kHalfYellow laid once over the background.
  static constexpr Rgb kOnce{144, 160, 64};

  void SetUp() override {
    ASSERT_TRUE(window().Open({.title = "lines", .width = 540, .height = 960, .headless = true}));
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(4.0f);
    camera.SetBackgroundColor(Color::Hex(0x204080));
  }

  engine::Window& window() { return engine().System<engine::Window>(); }

  // The colour is the same at both ends, so a difference between two pixels of the line can only
  // come from how it was drawn.
  LineRenderer& HalfYellow(std::vector<Vector3> points, int caps, int corners, float width) {
    LineRenderer& line = Line(std::move(points), caps, corners, width);
    line.SetStartColor(kHalfYellow);
    line.SetEndColor(kHalfYellow);
    return line;
  }

  // Draws a frame and reads one pixel of it (top-left origin).
  Rgb Drawn(int x, int y) {
    EXPECT_TRUE(engine().System<engine::Graphics>().DrawFrame());
    return PixelAt(x, y);
  }

  // One pixel of the frame last drawn (top-left origin).
  Rgb PixelAt(int x, int y) {
    // Starts at zero, so a read that wrote nothing would give black, which is neither the
    // background nor the line's colour.
    std::array<Uint8, 4> bytes{};
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(window().renderer(), &one, SDL_PIXELFORMAT_RGBA32, bytes.data(), 4);
    return {bytes[0], bytes[1], bytes[2]};
  }
};

struct FramePoint {
  const char* what;
  int x;
  int y;
};

TEST_F(LineFrameTest, AHalfSeeThroughLineHasOneColourWhereverItsPiecesOverlap) {
  // A V from pixel (90, 420) down to the corner at (270, 540) and up to (450, 420), 36
  // pixels wide.
  HalfYellow({{-1.5f, 0.5f, 0}, {0, -0.5f, 0}, {1.5f, 0.5f, 0}}, 8, 8, 0.3f);
  // The middle of the first segment, covered by that segment alone, is the measure for the places
  // where pieces overlap.
  const Rgb middle = Drawn(180, 480);
  EXPECT_TRUE(Near(middle, kOnce, 2)) << ::testing::PrintToString(middle);
  // The line reaches 18 pixels from its path. (270, 528) is 12 above the corner, where both
  // segments lie; (270, 552) is 12 below it, where only the fan does; (80, 413) is about 12 past
  // the end, in the cap.
  for (const FramePoint& point :
       {FramePoint{"both segments inside the turn", 270, 528},
        FramePoint{"segments and corner fan", 270, 540}, FramePoint{"corner fan alone", 270, 552},
        FramePoint{"segment and cap", 90, 420}, FramePoint{"cap alone", 80, 413},
        FramePoint{"second segment", 360, 480}}) {
    SCOPED_TRACE(point.what);
    EXPECT_TRUE(Near(PixelAt(point.x, point.y), middle, 2))
        << ::testing::PrintToString(PixelAt(point.x, point.y)) << " against "
        << ::testing::PrintToString(middle);
  }
  EXPECT_EQ(PixelAt(270, 575), kBackground);  // beyond the corner's round
}

TEST_F(LineFrameTest, EdgesFadeThroughIntermediateColours) {
  HalfYellow({{-1.5f, 0.5f, 0}, {0, -0.5f, 0}}, 0, 0, 0.3f);
  Drawn(180, 480);
  // Down the column through the segment's middle: the slanted edges cross it near rows 458
  // and 502, between the background and the line's colour.
  std::vector<int> partial;
  for (int y = 440; y < 520; ++y) {
    const int green = PixelAt(180, y).g;
    // The margin of 8 keeps rounding in the plain areas from passing as an edge: only greens from
    // 73 to 151 count.
    if (green > kBackground.g + 8 && green < kOnce.g - 8) {
      partial.push_back(y);
    }
  }
  ASSERT_FALSE(partial.empty());
  // The segment's middle is at row 480, so a fading row on each side shows that both edges are
  // smoothed.
  EXPECT_LT(partial.front(), 480);
  EXPECT_GT(partial.back(), 480);
  // Each lies between the two colours, not darkened on the way: its channels are all the
  // same share of the way from the background to the line.
  for (int y : partial) {
    // Green sets the share and the other two channels must follow it. A green of 112 is half way
    // from 64 to 160, so red should be 88, half way from 32 to 144, and blue 96, half way from 128
    // to 64.
    const Rgb edge = PixelAt(180, y);
    const float share =
        static_cast<float>(edge.g - kBackground.g) / static_cast<float>(kOnce.g - kBackground.g);
    const auto between = [share](int from, int to) {
      return static_cast<int>(
          std::lround(static_cast<float>(from) + share * static_cast<float>(to - from)));
    };
    const Rgb expected{between(kBackground.r, kOnce.r), edge.g, between(kBackground.b, kOnce.b)};
    EXPECT_TRUE(Near(edge, expected, 3)) << ::testing::PrintToString(edge) << " at row " << y;
  }
}

TEST_F(LineFrameTest, ALineReachingPastTheFrameIsDrawnWhereItShows) {
  // At 120 pixels per unit this line is 12000 pixels long, and only its last 270 fall inside the
  // frame.
  HalfYellow({{-100.0f, 0, 0}, {0, 0, 0}}, 0, 0, 0.3f);
  EXPECT_TRUE(Near(Drawn(100, 480), kOnce, 2)) << ::testing::PrintToString(PixelAt(100, 480));
  EXPECT_TRUE(Near(PixelAt(0, 480), kOnce, 2)) << ::testing::PrintToString(PixelAt(0, 480));
  EXPECT_EQ(PixelAt(275, 480), kBackground);  // past the flat end
}

TEST_F(LineFrameTest, WhatIsDrawnAfterALineStillReachesTheFrame) {
  HalfYellow({{-1.0f, 1.0f, 0}, {1.0f, 1.0f, 0}}, 8, 8, 0.2f);
  auto& block = GameObject::Create("Block").AddComponent<engine::SpriteRenderer>();
  block.SetSprite(
      engine::Sprite::Load(std::string(WORDWHEEL_TEST_DATA_DIR) + "/sprites/block_200x100.png"));
  // Puts the block after the line in the drawing order. If drawing still went to the line's
  // offscreen picture by then, the block would be missing from the frame.
  block.SetSortingOrder(1);
  // The block is red on its left half and blue on its right half.
  EXPECT_EQ(Drawn(270 - 60, 480), (Rgb{255, 0, 0}));
  // The line is at row 360 and the block starts at row 420, so the block does not cover it.
  EXPECT_TRUE(Near(PixelAt(270, 360), kOnce, 2));
}

TEST_F(LineFrameTest, LinesAreStillDrawnAfterTheRendererIsMadeAgain) {
  HalfYellow({{-1.0f, 0, 0}, {1.0f, 0, 0}}, 8, 8, 0.2f);
  EXPECT_TRUE(Near(Drawn(270, 480), kOnce, 2));
  // Closing the window destroys its renderer, and SDL textures do not outlive the renderer that
  // made them, so whatever the first frame set up for lines has to be made anew.
  window().Close();
  ASSERT_TRUE(window().Open({.title = "lines", .width = 540, .height = 960, .headless = true}));
  EXPECT_TRUE(Near(Drawn(270, 480), kOnce, 2)) << ::testing::PrintToString(PixelAt(270, 480));
  // A line crossing the frame needs more room offscreen than any before.
  HalfYellow({{-2.2f, 3.5f, 0}, {2.2f, -3.5f, 0}}, 8, 8, 0.2f);
  // Half way from the centre to the lower end: (1.1, -1.75) units are (132, 210) pixels. The first
  // line is still in the scene but stays near row 480, so only one layer lies here.
  EXPECT_TRUE(Near(Drawn(270 + 132, 480 + 210), kOnce, 2));
  EXPECT_TRUE(Near(PixelAt(270 - 132, 480 - 210), kOnce, 2));
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(LineRendererTest, PointsCanBeResizedAndSetOneByOne) {
  auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
  // A new line starts with two points, so index 1 can be set without resizing.
  EXPECT_EQ(line.positionCount(), 2);
  line.SetPosition(1, {3, 4, 0});
  line.SetPosition(2, {9, 9, 0});  // outside the line: ignored
  EXPECT_EQ(line.GetPosition(1), (Vector3{3, 4, 0}));
  // Reading outside the line gives a zero vector instead of failing.
  EXPECT_EQ(line.GetPosition(2), (Vector3{}));
  line.SetPositionCount(3);
  EXPECT_EQ(line.GetPosition(1), (Vector3{3, 4, 0}));
  // Growing keeps the old points and adds zeros; the (9, 9, 0) given earlier was dropped, not kept
  // for later.
  EXPECT_EQ(line.GetPosition(2), (Vector3{}));
}

}  // namespace
