/*
 * Checks the triangles, bounds, materials and points of a line renderer. The fixture's Line helper
 * sets up a line, and the shape tests ask it for its triangle list and probe that list with
 * Covers, which rests on the sign of Cross. A parameterised suite compares triangle counts for a
 * table of shapes instead. At the default width of 0.2 a line reaches 0.1 to each side, and the
 * probe points and box edges are chosen around that number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/Shader.h"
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

// Twice the signed area of a, b, p: with y up it is positive when p lies left of the direction
// from a to b, and zero on their line. For (0, 0), (1, 0), (0, 1) it is 1.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Whether some triangle of the list covers the point.
bool Covers(const std::vector<PaintVertex>& triangles, Vector2 p) {
  // Adding to i rather than subtracting from size() keeps the unsigned arithmetic from wrapping on
  // an empty list.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const float d0 = Cross(triangles[i].position, triangles[i + 1].position, p);
    const float d1 = Cross(triangles[i + 1].position, triangles[i + 2].position, p);
    const float d2 = Cross(triangles[i + 2].position, triangles[i].position, p);
    const bool negative = d0 < 0 || d1 < 0 || d2 < 0;
    const bool positive = d0 > 0 || d1 > 0 || d2 > 0;
    // A point inside lies on the same side of all three edges, whichever way the triangle winds,
    // so mixed signs rule it out. A zero has neither sign, so a point on an edge counts as
    // covered.
    if (!(negative && positive)) {
      return true;
    }
  }
  return false;
}

class LineRendererTest : public EngineFixture {
 protected:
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

// RoundEnds is 2 for the segment plus 2 * (8 + 1) for the caps, 20; RoundCorner is 4 + 18 + 9 =
// 31. A straight middle point has no outer side, so its 8 corner vertices add nothing. Repeated
// points count once, and a line without length gets no caps either.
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
    // The clamped x picks the nearest point of the segment, so beyond an end this measures the
    // distance to the end point, the centre of the cap.
    EXPECT_LE((vertex.position - Vector2{along, 0.0f}).Length(), 0.1f + 1e-5f);
  }
  EXPECT_TRUE(Covers(triangles, {-0.09f, 0.0f}));
  EXPECT_TRUE(Covers(triangles, {2.09f, 0.0f}));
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
  EXPECT_FALSE(Covers(triangles, {-0.01f, 0.0f}));
  EXPECT_FALSE(Covers(triangles, {2.01f, 0.0f}));
}

TEST_F(LineRendererTest, RoundCornersFillTheOuterSideOfATurn) {
  LineRenderer& line = Line({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0, 8);
  const std::vector<PaintVertex> triangles = line.BuildTriangles();
  // About 0.085 from (1, 0), so inside the radius of 0.1, yet a plain bevel from (1, -0.1) to
  // (1.1, 0) would leave this point out. The next probe is about 0.127 away, where a square join
  // would still reach.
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
    // Without caps or corners the vertices sit at x = 0 or x = 2, so the middle tells the ends
    // apart.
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
  // The transform turns the x range 0 to 1 into 5 to 7 but leaves the width alone: the box starts
  // at 5 - 0.1 and is 2 + 0.2 wide. A scaled width would start it at 4.8.
  const engine::Rect box = line.bounds();
  EXPECT_NEAR(box.x, 4.9f, 1e-5f);
  EXPECT_NEAR(box.width, 2.2f, 1e-5f);
  EXPECT_NEAR(box.y, 0.9f, 1e-5f);
  line.SetUseWorldSpace(true);
  EXPECT_NEAR(line.bounds().x, -0.1f, 1e-5f);
}

TEST_F(LineRendererTest, BoundsCoverThePointsAndHalfTheWidth) {
  LineRenderer& line = Line({{0, 0, 0}, {2, 1, 0}}, 8, 8);
  const engine::Rect box = line.bounds();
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

  // The first call puts a copy in place of the shared material, and later calls return that same
  // copy, so changes made through it do not reach other holders of the original.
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
  EXPECT_EQ(line.sharedMaterial(), nullptr);
  EXPECT_EQ(line.material().shader().name(), "Sprites/Default");
  EXPECT_EQ(line.material().GetInt("_ZWrite"), 0);
}

TEST_F(LineRendererTest, UnknownShadersAreEmptyAndLogged) {
  EXPECT_FALSE(Shader::Find("Custom/Glow"));
  EXPECT_TRUE(log.Contains("Shader Custom/Glow not found"));
}

TEST_F(LineRendererTest, PointsCanBeResizedAndSetOneByOne) {
  auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
  EXPECT_EQ(line.positionCount(), 2);
  line.SetPosition(1, {3, 4, 0});
  line.SetPosition(2, {9, 9, 0});  // outside the line: ignored
  EXPECT_EQ(line.GetPosition(1), (Vector3{3, 4, 0}));
  EXPECT_EQ(line.GetPosition(2), (Vector3{}));
  line.SetPositionCount(3);
  EXPECT_EQ(line.GetPosition(1), (Vector3{3, 4, 0}));
  // Growing keeps the points already set and adds a zero point; the ignored (9, 9, 0) was not
  // stored for later.
  EXPECT_EQ(line.GetPosition(2), (Vector3{}));
}

}  // namespace
