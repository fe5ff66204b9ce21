/*
 * Checks the transform tree: sibling order among children and roots, the order and early exits of
 * Scene::Walk, and how an object's active state follows its ancestors. The tests share one small
 * tree and mostly compare strings of child names read off in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Transform;
using engine::Visit;

namespace {

// A row "Row" with children "0", "1", "2", "3", and a second root "Other".
class HierarchyTest : public EngineFixture {
 protected:
  // The member initialisers below run before this body, so row_ already exists when its children
  // are made.
  HierarchyTest() {
    for (int i = 0; i < 4; ++i) {
      GameObject::Create(std::to_string(i), &row_);
    }
  }

  // Names are one digit long, so the joined string shows the order without separators.
  [[nodiscard]] std::string Order(const Transform& parent) const {
    std::string names;
    for (int i = 0; i < parent.childCount(); ++i) {
      names += parent.GetChild(i).name();
    }
    return names;
  }

  // Declaration order makes Row the first root and Other the second.
  Transform& row_ = GameObject::Create("Row").transform();
  Transform& other_ = GameObject::Create("Other").transform();
};

struct SiblingMove {
  std::string name;
  int from;
  int to;
  std::string order;
  // Differs from `to` when that is out of range: 99 among four children lands at 3, and -5 at 0.
  int landedAt;
};

void PrintTo(const SiblingMove& move, std::ostream* out) {
  *out << move.name;
}

class SiblingIndexTest : public HierarchyTest, public ::testing::WithParamInterface<SiblingMove> {};

TEST_P(SiblingIndexTest, MovesOneChildAndKeepsTheOthersInOrder) {
  const SiblingMove& move = GetParam();
  // Fetched before the move, because afterwards the index `from` may belong to another child.
  Transform& moved = row_.GetChild(move.from);

  moved.SetSiblingIndex(move.to);

  EXPECT_EQ(Order(row_), move.order);
  EXPECT_EQ(moved.GetSiblingIndex(), move.landedAt);
}

// The target index counts positions after the child is taken out: moving "0" to 2 leaves "123",
// then inserts it to give "1203".
INSTANTIATE_TEST_SUITE_P(Moves, SiblingIndexTest,
                         ::testing::Values(SiblingMove{"Forward", 0, 2, "1203", 2},
                                           SiblingMove{"Backward", 3, 1, "0312", 1},
                                           SiblingMove{"InPlace", 2, 2, "0123", 2},
                                           SiblingMove{"PastTheEndIsLast", 1, 99, "0231", 3},
                                           SiblingMove{"BeforeTheStartIsFirst", 2, -5, "2013", 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HierarchyTest, FirstAndLastSiblingAndRootsToo) {
  row_.GetChild(3).SetAsFirstSibling();
  // The first move made the order "3012", so index 1 is now "0", and sending it to the end gives
  // "3120".
  row_.GetChild(1).SetAsLastSibling();
  EXPECT_EQ(Order(row_), "3120");

  other_.SetAsFirstSibling();
  EXPECT_EQ(scene().roots().front().get(), &other_.gameObject());
  EXPECT_EQ(row_.GetSiblingIndex(), 1);
}

TEST_F(HierarchyTest, TheWalkFollowsSiblingOrderAndTheVisitorsWord) {
  // The order becomes 1, 2, 3, 0. The first walk passes over the inactive "2" and stops at "3", so
  // it reaches neither "0" nor Other.
  row_.GetChild(0).SetAsLastSibling();
  row_.GetChild(1).gameObject().SetActive(false);  // "2"
  std::vector<std::string> seen;

  scene().Walk([&](GameObject& object) {
    seen.push_back(object.name());
    return object.name() == "3" ? Visit::Stop : Visit::Continue;
  });
  std::vector<std::string> skipped;
  scene().Walk(
      [&](GameObject& object) {
        skipped.push_back(object.name());
        // SkipChildren prunes only what lies below Row; the walk still goes on to the next root.
        return object.name() == "Row" ? Visit::SkipChildren : Visit::Continue;
      },
      true);

  EXPECT_EQ(seen, (std::vector<std::string>{"Row", "1", "3"}));
  EXPECT_EQ(skipped, (std::vector<std::string>{"Row", "Other"}));
}

TEST_F(HierarchyTest, ActiveInHierarchyFollowsFlagsAndMoves) {
  Transform& child = row_.GetChild(0);
  GameObject& grandchild = GameObject::Create("Leaf", &child);

  row_.gameObject().SetActive(false);
  EXPECT_FALSE(grandchild.activeInHierarchy());
  EXPECT_TRUE(grandchild.activeSelf());

  child.SetParent(&other_);
  EXPECT_TRUE(grandchild.activeInHierarchy());

  child.gameObject().SetActive(false);
  EXPECT_FALSE(grandchild.activeInHierarchy());
  // An object made below an inactive ancestor starts out inactive in the hierarchy, although its
  // own flag is not what holds it back.
  GameObject& born = GameObject::Create("Born", &grandchild.transform());
  EXPECT_FALSE(born.activeInHierarchy());

  child.gameObject().SetActive(true);
  EXPECT_TRUE(born.activeInHierarchy());
}

}  // namespace
