/*
 * Checks which circle collider, if any, a point query returns. One group tries single points
 * against a circle whose parent is moved and scaled, and against one that is switched off or
 * inactive. The other lets circles overlap and changes sorting order and state step by step, so
 * each answer builds on the steps before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/CircleCollider2D.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::CircleCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Vector2;
using engine::Vector3;

// The defaults describe a collider that is enabled, active and hit, so only the other cases spell
// out the three flags.
struct PointCase {
  std::string name;
  Vector2 point;
  bool switchedOff = false;
  bool inactive = false;
  bool hit = true;
};

void PrintTo(const PointCase& c, std::ostream* os) {
  *os << c.name;
}

class Physics2DPointTest : public EngineFixture, public ::testing::WithParamInterface<PointCase> {};

// A node of radius 0.5 under a parent at (2, 1) scaled (3, 2): its world circle has
// radius 1.5 (the larger scale) around (2 + 3 * 0.5, 1) = (3.5, 1), counting the offset.
TEST_P(Physics2DPointTest, FindsTheColliderUnderAPoint) {
  const PointCase& c = GetParam();
  GameObject& parent = GameObject::Create("Wheel");
  parent.transform().SetPosition({2.0f, 1.0f, 0.0f});
  parent.transform().SetLocalScale({3.0f, 2.0f, 1.0f});
  GameObject& node = GameObject::Create("Node", &parent.transform());
  auto& collider = node.AddComponent<CircleCollider2D>();
  collider.SetRadius(0.5f);
  collider.SetOffset({0.5f, 0.0f});
  collider.SetEnabled(!c.switchedOff);
  node.SetActive(!c.inactive);

  // Compares addresses, so the answer must be this very collider, or null for a miss.
  EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.hit ? &collider : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Physics2DPointTest,
    ::testing::Values(PointCase{"Centre", {3.5f, 1.0f}},
                      PointCase{"InsideOnlyThroughTheScaledRadius", {4.75f, 1.0f}},
                      PointCase{"OnTheRightEdge", {5.0f, 1.0f}},
                      PointCase{"OnTheTopEdge", {3.5f, 2.5f}},
                      PointCase{"JustOutside", {5.01f, 1.0f}, false, false, false},
                      PointCase{"OutsideTheCorner", {4.6f, 2.1f}, false, false, false},
                      PointCase{"SwitchedOff", {3.5f, 1.0f}, true, false, false},
                      PointCase{"Inactive", {3.5f, 1.0f}, false, true, false}),
    [](const auto& info) { return info.param.name; });

class Physics2DTest : public EngineFixture {
 protected:
  // Leaves the radius at its default, which must be at least 0.3 for First, at x 0, to reach the
  // queried point.
  CircleCollider2D& Node(const std::string& name, Vector3 position, engine::Transform* parent) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetPosition(position);
    return object.AddComponent<CircleCollider2D>();
  }
};

TEST_F(Physics2DTest, OverlappingCollidersAnswerTheOneDrawnOnTop) {
  GameObject& wheel = GameObject::Create("Wheel");
  CircleCollider2D& first = Node("First", {0.0f, 0.0f, 0.0f}, &wheel.transform());
  CircleCollider2D& child = Node("Child", {0.2f, 0.0f, 0.0f}, &first.transform());
  CircleCollider2D& second = Node("Second", {0.4f, 0.0f, 0.0f}, &wheel.transform());

  // Equal orders: the last in hierarchy order is drawn over the others.
  EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0.0f}), &second);
  // Child now wins over First because a child follows its parent in hierarchy order.
  second.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0.0f}), &child);
  second.SetEnabled(true);
  // A sprite with a higher sorting order lifts its object's collider over the rest.
  first.gameObject().AddComponent<engine::SpriteRenderer>().SetSortingOrder(3);
  EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0.0f}), &first);
  first.gameObject().SetActive(false);  // takes the child along
  EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0.0f}), &second);
  // The nearest centre is 2.6 away, beyond the default radius.
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
}

TEST_F(Physics2DTest, AnEmptySceneHasNothingUnderAnyPoint) {
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

}  // namespace
