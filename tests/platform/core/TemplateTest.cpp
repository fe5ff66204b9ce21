/*
 * Checks templates, which wrap a function that builds an object tree and returns the component at
 * its root. Each Instantiate call runs that function anew and puts the result under a parent or at
 * a world position. The creation step of the components waits until the tree is wired, which the
 * cell records for the tests to read. The fixture's parent is moved and scaled, so that local and
 * world values differ and can't be mistaken for each other.
 */
#include "platform/core/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MissingReferenceError.h"
#include "platform/core/Ref.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::MissingReferenceError;
using engine::Object;
using engine::Template;
using engine::Transform;
using engine::Vector3;

namespace {

// Rotations and scales go through float arithmetic, so the results are compared with a margin
// instead of exactly.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// The root of a small template: it holds a reference into its own tree, wired by the
// template, and notes what it finds wired when its creation step runs.
class Cell : public engine::Component {
 public:
  engine::Ref<Transform> container;
  bool wiredAtCreation = false;

 protected:
  // The container is assigned only after AddComponent has returned. The flag is therefore true
  // only if this step is held back until the template's function is done.
  void OnCreate() override { wiredAtCreation = static_cast<bool>(container); }
};

class Glowing : public Cell {};

// A cell at local (1, 0, 0), turned 30 degrees, with a "Container" child wired to the root.
template <class T = Cell>
Template<T> CellTemplate() {
  // The return type is spelled out because a lambda would otherwise deduce a plain T and try to
  // return a copy of the component.
  return Template<T>([]() -> T& {
    GameObject& root = GameObject::Create("Cell");
    root.transform().SetLocalPosition({1, 0, 0});
    root.transform().SetLocalEulerAngles({0, 0, 30});
    auto& cell = root.AddComponent<T>();
    cell.container = GameObject::Create("Container", &root.transform()).transform();
    return cell;
  });
}

class TemplateTest : public EngineFixture {
 protected:
  TemplateTest() {
    parent_.SetPosition({10, 2, 0});
    parent_.SetLocalScale({2, 2, 1});
  }

  // Initialised before the constructor body, which already uses it, and after the base fixture.
  Transform& parent_ = GameObject::Create("Row").transform();
};

TEST_F(TemplateTest, ReturnsTheRootComponentWithItsTreeWiredBeforeCreation) {
  Cell& made = Object::Instantiate(CellTemplate(), &parent_);

  EXPECT_EQ(made.gameObject().parent(), &parent_.gameObject());
  ASSERT_TRUE(made.container);
  EXPECT_EQ(made.container->parent(), &made.transform());
  EXPECT_TRUE(made.wiredAtCreation);
}

TEST_F(TemplateTest, UnderAParentKeepsTheTemplatesLocalValues) {
  Cell& made = Object::Instantiate(CellTemplate(), &parent_);

  ExpectNear(made.transform().localPosition(), {1, 0, 0});
  ExpectNear(made.transform().localEulerAngles(), {0, 0, 30});
  // The parent's place plus the scaled local offset: 10 + 2 * 1 = 12 for x, and 2 + 2 * 0 = 2 for
  // y.
  ExpectNear(made.transform().position(), {12, 2, 0});
}

TEST_F(TemplateTest, AtAWorldPositionAndRotationLandsThere) {
  // The given position and rotation are world values, so the parent's offset and scale must not
  // shift them. The template's own (1, 0, 0) is replaced, not added.
  Cell& under = Object::Instantiate(CellTemplate(), {7, 7, 0}, {0, 0, 90}, &parent_);
  Cell& atRoot = Object::Instantiate(CellTemplate(), {-3, 4, 0}, nullptr);

  EXPECT_EQ(under.transform().parent(), &parent_);
  ExpectNear(under.transform().position(), {7, 7, 0});
  ExpectNear(under.transform().eulerAngles(), {0, 0, 90});
  EXPECT_EQ(atRoot.transform().parent(), nullptr);
  ExpectNear(atRoot.transform().position(), {-3, 4, 0});
  // No rotation was given for this one, so the template's 30 degrees remain.
  ExpectNear(atRoot.transform().eulerAngles(), {0, 0, 30});
}

TEST_F(TemplateTest, EveryInstanceIsAFreshTree) {
  const Template<Cell> cells = CellTemplate();

  Cell& first = Object::Instantiate(cells, &parent_);
  Cell& second = Object::Instantiate(cells, &parent_);

  EXPECT_NE(&first, &second);
  // The reference to the container must point into the instance's own tree; sharing it would tie
  // the two cells together.
  EXPECT_NE(first.container, second.container);
  EXPECT_EQ(parent_.childCount(), 2);
}

TEST_F(TemplateTest, ADerivedTemplateStandsForItsBase) {
  // The conversion changes only the declared type. The wrapped function still builds a Glowing, as
  // the cast below shows.
  const Template<Cell> cells = CellTemplate<Glowing>();

  Cell& made = Object::Instantiate(cells);

  EXPECT_NE(dynamic_cast<Glowing*>(&made), nullptr);
}

TEST_F(TemplateTest, AnUnsetTemplateRaisesTheMissingReferenceError) {
  const Template<Cell> unset;

  EXPECT_FALSE(unset);
  EXPECT_THROW(Object::Instantiate(unset, &parent_), MissingReferenceError);
  // The error comes before anything is built, so no half-made object is left under the parent.
  EXPECT_EQ(parent_.childCount(), 0);
}

}  // namespace
