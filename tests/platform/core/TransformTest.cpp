/*
 * Checks the arithmetic between local and world space in a tree of transforms. A local point is
 * scaled first, then turned, then moved by the parent, and the reverse path undoes these steps.
 * The cases give hand-computed places for one parent, then longer chains and world setters are
 * tested. The last group hangs a child below another parent, with or without keeping its world
 * place, and checks the order of children and the refusal of loops.
 */
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Turning by 90 degrees in floats leaves tiny remainders where exact zeros are expected, hence the
// margin.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Where a parent sits, and where a point given in its local space lands in the world.
struct PlacementCase {
  std::string name;
  Vector3 parentPosition;
  // Degrees around the z axis; positive values turn x towards y.
  float parentAngle;
  Vector3 parentScale;
  Vector3 local;
  Vector3 world;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
  *out << c.name;
}

// EngineFixture already brings the GoogleTest base class, so only the parameter interface is
// added.
class TransformPlacementTest : public EngineFixture,
                               public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(TransformPlacementTest, LocalAndWorldConvertBothWays) {
  const PlacementCase& c = GetParam();
  Transform& parent = GameObject::Create("Parent").transform();
  parent.SetLocalPosition(c.parentPosition);
  parent.SetLocalEulerAngles({0, 0, c.parentAngle});
  parent.SetLocalScale(c.parentScale);
  Transform& child = GameObject::Create("Child", &parent).transform();
  child.SetLocalPosition(c.local);

  // The same place is reached by two routes: converting the point directly, and reading the world
  // position of a child that sits there.
  ExpectNear(parent.TransformPoint(c.local), c.world);
  ExpectNear(parent.InverseTransformPoint(c.world), c.local);
  ExpectNear(child.position(), c.world);

  // The setter takes a world position, so it has to go back through the parent's turn and scale to
  // find the local value. Reading it back shows that both directions agree.
  child.SetPosition(c.world + Vector3{1, 0, 0});
  ExpectNear(child.position(), c.world + Vector3{1, 0, 0});
}

// In "ScaledThenTurned" (1, 1) is scaled to (2, 3) and then turned to (-3, 2); the other order
// would give (-2, 3). In "HalfTurn" (2, 4) shrinks to (1, 2), turns to (-1, -2) and moves by (1,
// 1) to (0, -1). The names become part of the test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformPlacementTest,
    ::testing::Values(
        PlacementCase{"Moved", {10, 5, 0}, 0, {1, 1, 1}, {1, 2, 0}, {11, 7, 0}},
        PlacementCase{"TurnedQuarter", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        PlacementCase{"TurnedBack", {0, 0, 0}, -90, {1, 1, 1}, {1, 0, 0}, {0, -1, 0}},
        PlacementCase{"Scaled", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 5}, {2, 3, 5}},
        PlacementCase{"ScaledThenTurned", {0, 0, 0}, 90, {2, 3, 1}, {1, 1, 0}, {-3, 2, 0}},
        PlacementCase{"AllThree", {10, 0, 0}, 90, {2, 2, 2}, {1, 0, 1}, {10, 2, 2}},
        PlacementCase{"HalfTurn", {1, 1, 0}, 180, {0.5f, 0.5f, 1}, {2, 4, 0}, {0, -1, 0}}),
    [](const auto& info) { return info.param.name; });

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, ChainOfParentsComposes) {
  Transform& root = GameObject::Create("Root").transform();
  root.SetLocalPosition({100, 0, 0});
  root.SetLocalScale({2, 2, 1});
  Transform& middle = GameObject::Create("Middle", &root).transform();
  middle.SetLocalPosition({0, 10, 0});
  middle.SetLocalEulerAngles({0, 0, 90});
  Transform& leaf = GameObject::Create("Leaf", &middle).transform();
  leaf.SetLocalPosition({1, 0, 0});
  leaf.SetLocalEulerAngles({0, 0, 45});
  leaf.SetLocalScale({3, 1, 1});

  // From the leaf upwards: (1, 0) turned by 90 is (0, 1), plus (0, 10) is (0, 11), doubled is (0,
  // 22), plus (100, 0) is (100, 22).
  ExpectNear(leaf.position(), {100, 22, 0});
  ExpectNear(leaf.InverseTransformPoint(leaf.position()), {0, 0, 0});
  ExpectNear(leaf.InverseTransformPoint(leaf.TransformPoint({4, -2, 1})), {4, -2, 1});
  // Angles add up along the chain, 90 + 45 = 135, and scales multiply, 2 * 3 = 6 for x and 2 * 1 =
  // 2 for y.
  EXPECT_NEAR(leaf.eulerAngles().z, 135, kTolerance);
  ExpectNear(leaf.lossyScale(), {6, 2, 1});
}

TEST_F(TransformTest, SetEulerAnglesIsWorldRotation) {
  Transform& parent = GameObject::Create("Parent").transform();
  parent.SetLocalEulerAngles({0, 0, 30});
  Transform& child = GameObject::Create("Child", &parent).transform();

  child.SetEulerAngles({0, 0, 100});

  // The parent already contributes 30 degrees, so the local angle has to be 100 - 30 = 70.
  EXPECT_NEAR(child.localEulerAngles().z, 70, kTolerance);
  EXPECT_NEAR(child.eulerAngles().z, 100, kTolerance);
}

// A parent that is moved, turned and scaled, and a child that starts at the root.
class TransformReparentTest : public EngineFixture {
 protected:
  TransformReparentTest()
      : parent_(GameObject::Create("Parent").transform()),
        child_(GameObject::Create("Child").transform()) {
    parent_.SetLocalPosition({10, 0, 0});
    parent_.SetLocalEulerAngles({0, 0, 90});
    parent_.SetLocalScale({2, 2, 1});
    child_.SetLocalPosition({5, 5, 0});
    child_.SetLocalEulerAngles({0, 0, 30});
    child_.SetLocalScale({4, 4, 1});
  }

  Transform& parent_;
  Transform& child_;
};

TEST_F(TransformReparentTest, KeepingTheWorldPlaceRecomputesTheLocalValues) {
  // Without a second argument the world place is kept. The offset from the parent is (-5, 5);
  // turned back by 90 it is (5, 5), and halved (2.5, 2.5). The angle becomes 30 - 90 = -60 and the
  // scale 4 / 2 = 2.
  child_.SetParent(&parent_);

  EXPECT_EQ(child_.parent(), &parent_);
  ExpectNear(child_.position(), {5, 5, 0});
  EXPECT_NEAR(child_.eulerAngles().z, 30, kTolerance);
  ExpectNear(child_.lossyScale(), {4, 4, 1});
  ExpectNear(child_.localPosition(), {2.5f, 2.5f, 0});
  EXPECT_NEAR(child_.localEulerAngles().z, -60, kTolerance);
  ExpectNear(child_.localScale(), {2, 2, 1});
}

TEST_F(TransformReparentTest, NotKeepingTheWorldPlaceKeepsTheLocalValues) {
  child_.SetParent(&parent_, false);

  ExpectNear(child_.localPosition(), {5, 5, 0});
  // The untouched local (5, 5) is now read in the parent's space: doubled to (10, 10), turned to
  // (-10, 10) and moved by (10, 0) to (0, 10).
  ExpectNear(child_.position(), {0, 10, 0});
  EXPECT_NEAR(child_.eulerAngles().z, 120, kTolerance);
  ExpectNear(child_.lossyScale(), {8, 8, 1});
}

TEST_F(TransformReparentTest, BackToTheRootKeepsTheWorldPlace) {
  child_.SetParent(&parent_, false);

  // The child's world values at this point are (0, 10), 120 degrees and scale 8. At the root local
  // and world are the same, so these become its local values.
  child_.SetParent(nullptr);

  EXPECT_EQ(child_.parent(), nullptr);
  ExpectNear(child_.localPosition(), {0, 10, 0});
  EXPECT_NEAR(child_.localEulerAngles().z, 120, kTolerance);
  ExpectNear(child_.localScale(), {8, 8, 1});
  EXPECT_EQ(parent_.childCount(), 0);
}

TEST_F(TransformReparentTest, ChildrenAreListedInOrderOfArrival) {
  Transform& second = GameObject::Create("Second").transform();
  child_.SetParent(&parent_);
  second.SetParent(&parent_);

  ASSERT_EQ(parent_.childCount(), 2);
  EXPECT_EQ(&parent_.GetChild(0), &child_);
  EXPECT_EQ(&parent_.GetChild(1), &second);
  // The index must be below the child count; one past the end throws instead of giving a null.
  EXPECT_THROW((void)parent_.GetChild(2), std::out_of_range);
}

TEST_F(TransformReparentTest, AnObjectCannotHangBelowItsOwnChild) {
  child_.SetParent(&parent_);

  // This would close a loop in which parent and child hang below each other, and walking up the
  // tree would never end. The call changes nothing and throws nothing, so a caller has to look at
  // parent() to notice.
  parent_.SetParent(&child_);

  EXPECT_EQ(parent_.parent(), nullptr);
  EXPECT_EQ(child_.parent(), &parent_);
  ExpectNear(parent_.position(), {10, 0, 0});
}

}  // namespace
