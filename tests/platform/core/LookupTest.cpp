/*
 * Checks how components and objects are found from the scene, from an object downwards and from an
 * object upwards. The fixture builds one small tree with numbered markers, and the tests compare
 * the numbers that come back, which shows both what was found and in which order. Searches
 * downwards and across the scene pass over inactive branches unless asked to include them. Further
 * tests destroy part of the tree, at once or at the end of the frame, and look again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using engine::Component;
using engine::GameObject;
using engine::Object;

namespace {

class Marker : public Component {
 public:
  explicit Marker(int id = 0) : id(id) {}
  int id;
};

class OtherMarker : public Component {};

// Runs a hook from its destroy step.
class DestroyWatcher : public Component {
 public:
  std::function<void()> onDestroy;

 protected:
  // The hook is called without a check, and an empty std::function throws when called, so a test
  // must set it before the object is destroyed.
  void OnDestroy() override { onDestroy(); }
};

// Root "A" (Marker 1) with child "A1" (Marker 2, inactive) and grandchild "A1a" (Marker 3);
// root "B" (Marker 4, inactive); root "C" (Marker 5) with child "C1" (Marker 6).
class LookupTest : public EngineFixture {
 protected:
  LookupTest() {
    LoadTestScene([this] {
      a_ = &Make("A", nullptr, 1);
      a1_ = &Make("A1", a_, 2);
      a1a_ = &Make("A1a", a1_, 3);
      b_ = &Make("B", nullptr, 4);
      c_ = &Make("C", nullptr, 5);
      c1_ = &Make("C1", c_, 6);
      // Switching off A1 also hides A1a below it, although A1a's own flag is never touched. That
      // leaves A, C and C1 visible to a plain search.
      a1_->SetActive(false);
      b_->SetActive(false);
    });
  }

  static GameObject& Make(const char* name, GameObject* parent, int id) {
    GameObject& object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    object.AddComponent<Marker>(id);
    return object;
  }

  // Turns a failed search into -1, which no marker here uses, so a miss shows up as a wrong number
  // instead of a null dereference.
  static int IdOf(const Marker* marker) { return marker ? marker->id : -1; }

  GameObject* a_ = nullptr;
  GameObject* a1_ = nullptr;
  GameObject* a1a_ = nullptr;
  GameObject* b_ = nullptr;
  GameObject* c_ = nullptr;
  GameObject* c1_ = nullptr;
};

TEST_F(LookupTest, FindFirstAndCountSeeOnlyActiveObjects) {
  EXPECT_EQ(IdOf(scene().FindFirst<Marker>()), 1);
  EXPECT_EQ(scene().Count<Marker>(), 3);  // A, C, C1

  // Hiding root A takes marker 1 out, so the first match becomes C's marker 5 and the count drops
  // from 3 to 2.
  a_->SetActive(false);
  EXPECT_EQ(IdOf(scene().FindFirst<Marker>()), 5);
  EXPECT_EQ(scene().Count<Marker>(), 2);

  a_->SetActive(true);
  a1_->SetActive(true);
  b_->SetActive(true);
  EXPECT_EQ(scene().Count<Marker>(), 6);
  EXPECT_EQ(scene().FindFirst<OtherMarker>(), nullptr);
  EXPECT_EQ(scene().Count<OtherMarker>(), 0);
}

TEST_F(LookupTest, FindObjectSkipsInactiveObjects) {
  EXPECT_EQ(scene().FindObject("C1"), c1_);
  EXPECT_EQ(scene().FindObject("A1a"), nullptr);
  EXPECT_EQ(scene().FindObject("B"), nullptr);
  EXPECT_EQ(scene().FindObject("Nobody"), nullptr);
}

TEST_F(LookupTest, FindObjectIncludingInactiveFindsHiddenObjectsInHierarchyOrder) {
  GameObject::Create("A1a");  // a second of that name, later in the hierarchy

  // The newer "A1a" is an active root, yet the hidden one wins: with inactive objects included,
  // the place in the hierarchy decides and being active gives no preference.
  EXPECT_EQ(scene().FindObject("A1a", true), a1a_);
  EXPECT_EQ(scene().FindObject("B", true), b_);
  EXPECT_EQ(scene().FindObject("Nobody", true), nullptr);
}

TEST_F(LookupTest, FindAllListsInHierarchyOrderAndIncludesInactiveOnlyWhenAsked) {
  std::vector<int> ids;
  for (const Marker* marker : scene().FindAll<Marker>()) {
    ids.push_back(marker->id);
  }
  std::vector<int> all;
  for (const Marker* marker : scene().FindAll<Marker>(true)) {
    all.push_back(marker->id);
  }

  EXPECT_EQ(ids, (std::vector<int>{1, 5, 6}));
  EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(LookupTest, GetComponentsInChildrenFollowsTheSameRule) {
  auto ids = [](const std::vector<Marker*>& markers) {
    std::vector<int> out;
    for (const Marker* marker : markers) {
      out.push_back(marker->id);
    }
    return out;
  };

  // Marker 2 sits on the inactive A1 and marker 3 below it, so the plain search from A stops at
  // A's own marker.
  EXPECT_EQ(ids(a_->GetComponentsInChildren<Marker>()), (std::vector<int>{1}));
  EXPECT_EQ(ids(a_->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(b_->GetComponentsInChildren<Marker>().empty());
  EXPECT_EQ(ids(b_->GetComponentsInChildren<Marker>(true)), (std::vector<int>{4}));
}

TEST_F(LookupTest, AnObjectBeingDestroyedIsNoLongerInTheScene) {
  std::vector<std::string> seenWhileDying;
  // The walk runs inside C1's destroy step, while C is being torn down. By then neither C nor C1
  // is reported, and the inactive A1 and B are skipped as usual, which leaves only "A".
  c1_->AddComponent<DestroyWatcher>().onDestroy = [&] {
    scene().Walk([&](GameObject& object) { seenWhileDying.push_back(object.name()); });
  };

  Object::DestroyImmediate(*c_);

  EXPECT_EQ(seenWhileDying, (std::vector<std::string>{"A"}));
}

TEST_F(LookupTest, AnObjectWaitingForTheEndOfTheFrameIsStillInTheScene) {
  // Destroy only marks the object: C1 can still be found through the scene until a frame has run
  // to its end.
  Object::Destroy(*c_);

  EXPECT_EQ(scene().FindObject("C1"), c1_);
  Frames(1);
  EXPECT_EQ(scene().FindObject("C1"), nullptr);
}

TEST_F(LookupTest, DestroyedObjectsAreNotFound) {
  Object::DestroyImmediate(*c_);

  // Markers 5 and 6 went with C and its child, and 2, 3 and 4 are inactive, so only marker 1 is
  // counted.
  EXPECT_EQ(scene().Count<Marker>(), 1);
  EXPECT_EQ(scene().FindObject("C1"), nullptr);
}

TEST_F(LookupTest, GetComponentInChildrenSearchesDepthFirst) {
  EXPECT_EQ(IdOf(c_->GetComponentInChildren<Marker>()), 5);
  EXPECT_EQ(c_->GetComponentInChildren<OtherMarker>(), nullptr);

  c1_->AddComponent<OtherMarker>();
  a1a_->AddComponent<OtherMarker>();
  // C itself has no OtherMarker, so the search goes on to its child C1.
  EXPECT_EQ(c_->GetComponentInChildren<OtherMarker>(), c1_->GetComponent<OtherMarker>());
  EXPECT_EQ(a_->GetComponentInChildren<OtherMarker>(), nullptr);  // below an inactive child
  EXPECT_EQ(a_->GetComponentInChildren<OtherMarker>(true), a1a_->GetComponent<OtherMarker>());
}

TEST_F(LookupTest, GetComponentInChildrenOfAnInactiveObjectNeedsIncludeInactive) {
  EXPECT_EQ(b_->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(IdOf(b_->GetComponentInChildren<Marker>(true)), 4);
  // A1a is active by its own flag, but its parent A1 is not. Starting the search at A1a itself
  // doesn't get round that.
  EXPECT_EQ(a1a_->GetComponentInChildren<Marker>(), nullptr);
}

TEST_F(LookupTest, GetComponentInParentWalksUpFromItself) {
  // The upward search starts with the object's own components and has no regard for activity: A1a
  // is hidden by A1 and its marker 3 is still found.
  EXPECT_EQ(IdOf(a1a_->GetComponentInParent<Marker>()), 3);
  EXPECT_EQ(a1a_->GetComponentInParent<OtherMarker>(), nullptr);

  a_->AddComponent<OtherMarker>();
  // A1 has no OtherMarker, so the search passes it and reaches A. C1 hangs below another root and
  // never meets that component.
  EXPECT_EQ(a1a_->GetComponentInParent<OtherMarker>(), a_->GetComponent<OtherMarker>());
  EXPECT_EQ(c1_->GetComponentInParent<OtherMarker>(), nullptr);
}

TEST_F(LookupTest, GetComponentsListsEveryMatchInOrder) {
  c_->AddComponent<Marker>(8);

  auto markers = c_->GetComponents<Marker>();

  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0]->id, 5);
  EXPECT_EQ(markers[1]->id, 8);
  // Components are counted, not objects: A has one, C now has two and C1 has one, which makes 4.
  EXPECT_EQ(scene().Count<Marker>(), 4);
}

TEST_F(LookupTest, DestroyedComponentIsNoLongerListed) {
  // The reference is compared after the first marker is gone, so removing one component must leave
  // the others at their addresses.
  Marker& second = c_->AddComponent<Marker>(8);
  Object::DestroyImmediate(*c_->GetComponent<Marker>());

  EXPECT_EQ(c_->GetComponent<Marker>(), &second);
  EXPECT_EQ(c_->GetComponents<Marker>().size(), 1u);
}

}  // namespace
