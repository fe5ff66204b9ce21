/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a rect
 * and a local position, first over a table of placements, then on a parent and child that the
 * later tests resize, move and reparent. The expected numbers follow two rules: the size is the
 * span between the anchors plus sizeDelta, and the local position is the pivot's point within that
 * span plus anchoredPosition. Parent coordinates are measured from the parent's pivot, with y
 * pointing up.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// A child placed in a 200 x 100 parent whose pivot is its centre.
struct PlacementCase {
  // Becomes the test's suffix through the generator below, so it must be unique and hold just
  // letters, digits or underscores.
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 anchoredPosition;
  Vector2 sizeDelta;
  // Left, bottom, width and height measured from the child's own pivot, so anchoredPosition has no
  // effect on it.
  Rect expectedRect;
  Vector2 expectedLocalPosition;
};

// The parent spans (-100, -50) to (100, 50). In HorizontalStretchAtTop the anchors span its width
// at y = 50, so the size is 200 + 0 by 0 + 30; the pivot at the top middle lands on (0, 50), and
// the offset of -10 lowers it to (0, 40).
const PlacementCase kPlacements[] = {
    {"CentredPoint",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {40, 20},
     {-20, -10, 40, 20},
     {0, 0}},
    {"PointWithOffset",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, -5},
     {40, 20},
     {-20, -10, 40, 20},
     {10, -5}},
    {"TopLeftCornerPivot", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {40, 20}, {0, -20, 40, 20}, {-100, 50}},
    {"LowerRightAnchor", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 20}, {-40, 0, 40, 20}, {95, -45}},
    {"FullStretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
    {"StretchWithInset",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -10},
     {-90, -45, 180, 90},
     {0, 0}},
    {"HorizontalStretchAtTop",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, -10},
     {0, 30},
     {-100, -30, 200, 30},
     {0, 40}},
    {"StretchLowerLeftPivot",
     {0.25f, 0.5f},
     {0.75f, 1},
     {0, 0},
     {0, 0},
     {0, 0},
     {0, 0, 100, 50},
     {-50, 0}},
};

class RectTransformPlacement : public EngineFixture,
                               public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectTransformPlacement, GivesTheRectAndLocalPosition) {
  const PlacementCase& c = GetParam();
  LoadTestScene([] {});
  auto& parent = GameObject::Create<RectTransform>("Parent").transform();
  // A reference cast throws std::bad_cast on a wrong transform type, where a pointer cast would
  // give null.
  auto& parentRect = dynamic_cast<RectTransform&>(parent);
  parentRect.SetSizeDelta({200, 100});
  auto& child =
      dynamic_cast<RectTransform&>(GameObject::Create<RectTransform>("Child", &parent).transform());
  child.SetAnchors(c.anchorMin, c.anchorMax);
  child.SetPivot(c.pivot);
  child.SetAnchoredPosition(c.anchoredPosition);
  child.SetSizeDelta(c.sizeDelta);

  EXPECT_EQ(child.rect(), c.expectedRect);
  EXPECT_EQ(child.localPosition().xy(), c.expectedLocalPosition);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectTransformPlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

class RectTransformTest : public EngineFixture {
 protected:
  RectTransformTest() {
    LoadTestScene([] {});
    parent = &Make("Parent", nullptr);
    parent->SetSizeDelta({100, 200});
    child = &Make("Child", parent);
  }

  // A null parent makes a root object.
  static RectTransform& Make(const char* name, RectTransform* up) {
    return dynamic_cast<RectTransform&>(GameObject::Create<RectTransform>(name, up).transform());
  }

  RectTransform* parent = nullptr;
  RectTransform* child = nullptr;
};

TEST_F(RectTransformTest, OffsetsPutTheEdgesAtTheAnchorsPlusTheOffsets) {
  // Vertically the anchors sit at -90 and 90, so with the offsets the edges come to -80 and 70.
  child->SetAnchors({0, 0.05f}, {1, 0.95f});
  child->SetOffsetMin({5, 10});
  child->SetOffsetMax({-15, -20});

  EXPECT_EQ(child->offsetMin(), Vector2(5, 10));
  EXPECT_EQ(child->offsetMax(), Vector2(-15, -20));
  const Rect area = child->rect();
  const Vector2 lowerLeft = child->localPosition().xy() + area.Min();
  const Vector2 upperRight = child->localPosition().xy() + area.Max();
  // Parent spans (-50, -100) to (50, 100).
  EXPECT_FLOAT_EQ(lowerLeft.x, -50 + 5);
  EXPECT_FLOAT_EQ(lowerLeft.y, -100 + 0.05f * 200 + 10);
  EXPECT_FLOAT_EQ(upperRight.x, 50 - 15);
  EXPECT_FLOAT_EQ(upperRight.y, -100 + 0.95f * 200 - 20);
}

TEST_F(RectTransformTest, SettingOneOffsetKeepsTheOtherEdge) {
  // Off-centre, so a size change is shared unevenly between the sides: offsetMax starts at (3 +
  // 0.75 * 40, 4 + 0.25 * 60) = (33, 19), and must stay there while the size grows to 63 x 59.
  child->SetPivot({0.25f, 0.75f});
  child->SetSizeDelta({40, 60});
  child->SetAnchoredPosition({3, 4});
  const Vector2 before = child->offsetMax();

  child->SetOffsetMin({-30, -40});

  EXPECT_EQ(child->offsetMin(), Vector2(-30, -40));
  EXPECT_EQ(child->offsetMax(), before);
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
  child->SetAnchors({1, 1}, {1, 1});
  child->SetSizeDelta({10, 10});
  EXPECT_EQ(child->localPosition().xy(), Vector2(50, 100));

  parent->SetSizeDelta({300, 400});

  EXPECT_EQ(child->localPosition().xy(), Vector2(150, 200));
}

TEST_F(RectTransformTest, SettingTheWorldPositionMovesTheAnchoredPosition) {
  parent->transform().SetPosition({10, 20, 0});
  child->SetAnchors({0, 0}, {0, 0});

  child->SetPosition({15, 30, 0});

  // World (15, 30) is (5, 10) from the parent, whose lower left corner, the anchor, lies at (-50,
  // -100).
  EXPECT_EQ(child->anchoredPosition(), Vector2(55, 110));
  EXPECT_EQ(child->position(), Vector3(15, 30, 0));
}

TEST_F(RectTransformTest, ReparentingWithoutKeepingTheWorldPositionKeepsTheLayoutValues) {
  RectTransform& other = Make("Other", nullptr);
  other.SetSizeDelta({40, 40});
  other.SetPivot({0, 0});
  child->SetAnchors({1, 1}, {1, 1});
  child->SetAnchoredPosition({-2, -3});

  child->SetParent(&other, false);

  EXPECT_EQ(child->anchoredPosition(), Vector2(-2, -3));
  // With its pivot at the lower left, the new parent has its upper right corner at (40, 40).
  EXPECT_EQ(child->localPosition().xy(), Vector2(38, 37));
}

TEST_F(RectTransformTest, ReparentingKeepingTheWorldPositionKeepsIt) {
  RectTransform& other = Make("Other", nullptr);
  other.SetPosition({7, 9, 0});
  child->SetAnchoredPosition({4, 5});
  const Vector3 world = child->position();

  child->SetParent(&other, true);

  EXPECT_EQ(child->position(), world);
  // World (4, 5) seen from (7, 9); the centre anchor coincides with the new parent's pivot.
  EXPECT_EQ(child->anchoredPosition(), Vector2(-3, -4));
}

TEST_F(RectTransformTest, ANewChildStartsAtItsAnchorPoint) {
  parent->SetPivot({0, 1});
  RectTransform& fresh = Make("Fresh", parent);
  // The top left pivot makes the parent span (0, -200) to (100, 0), whose centre is the default
  // anchor.
  EXPECT_EQ(fresh.localPosition().xy(), Vector2(50, -100));
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndContainTheInside) {
  child->SetSizeDelta({20, 10});
  parent->SetLocalScale({2, 2, 1});
  Vector3 corners[4];
  child->GetWorldCorners(corners);
  EXPECT_EQ(corners[0], Vector3(-20, -10, 0));
  EXPECT_EQ(corners[2], Vector3(20, 10, 0));
  // Outside the unscaled half size of 10 x 5, so this passes only if the parent's scale is
  // applied.
  EXPECT_TRUE(child->ContainsWorldPoint({19, 9, 0}));
  EXPECT_FALSE(child->ContainsWorldPoint({21, 0, 0}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheStretch) {
  child->SetAnchors({0, 0}, {0.5f, 1});
  child->SetSizeWithCurrentAnchors(0, 80);
  child->SetSizeWithCurrentAnchors(1, 50);
  EXPECT_EQ(child->rect().Size(), Vector2(80, 50));
  // Axis 0 is the width: the anchors already span 50 x 200, so the deltas are 80 - 50 and 50 -
  // 200.
  EXPECT_EQ(child->sizeDelta(), Vector2(30, -150));
}

}  // namespace
