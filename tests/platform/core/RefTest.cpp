/*
 * Checks references that notice when their target is destroyed. The fixture makes a parent and a
 * child with one component each and keeps a reference to all four, then the tests destroy
 * different parts and look at which references turn false. Destroy takes effect at the end of the
 * frame, DestroyImmediate at once, and both take children and components along. A reference goes
 * by the target's id and not by its address, so an object that later takes over the same slot
 * doesn't revive it.
 */
#include "platform/core/Ref.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MissingReferenceError.h"
#include "platform/core/Object.h"
#include "support/EngineFixture.h"

using engine::Component;
using engine::GameObject;
using engine::MissingReferenceError;
using engine::Object;
using engine::Ref;

namespace {

class Tag : public Component {};

// An object with a component, a child with a component, and refs to all four.
class RefTest : public EngineFixture {
 protected:
  RefTest() {
    LoadTestScene([this] {
      GameObject& parent = GameObject::Create("Parent");
      parent_ = parent;
      parentTag_ = parent.AddComponent<Tag>();
      GameObject& child = GameObject::Create("Child", &parent.transform());
      child_ = child;
      childTag_ = child.AddComponent<Tag>();
    });
  }

  [[nodiscard]] bool AllAlive() const { return parent_ && parentTag_ && child_ && childTag_; }
  // Not the opposite of AllAlive: with only some targets destroyed both are false, so a test for
  // complete destruction has to ask this one.
  [[nodiscard]] bool NoneAlive() const { return !parent_ && !parentTag_ && !child_ && !childTag_; }

  Ref<GameObject> parent_;
  Ref<Tag> parentTag_;
  Ref<GameObject> child_;
  Ref<Tag> childTag_;
};

TEST_F(RefTest, DestroyTurnsRefsFalseAtTheEndOfTheFrameChildrenIncluded) {
  Object::Destroy(*parent_);
  EXPECT_TRUE(AllAlive());

  Frames(1);

  EXPECT_TRUE(NoneAlive());
}

TEST_F(RefTest, DestroyImmediateTurnsRefsFalseAtOnceChildrenIncluded) {
  Object::DestroyImmediate(*parent_);

  EXPECT_TRUE(NoneAlive());
}

TEST_F(RefTest, DestroyingAComponentLeavesItsObject) {
  Object::DestroyImmediate(*childTag_);

  EXPECT_FALSE(childTag_);
  EXPECT_TRUE(child_);
  // The component is also gone from its object's list, not just from the reference.
  EXPECT_EQ(child_->GetComponent<Tag>(), nullptr);
}

TEST_F(RefTest, DestroyingAChildLeavesItsParent) {
  Object::Destroy(*child_);
  Frames(1);

  EXPECT_FALSE(child_);
  EXPECT_FALSE(childTag_);
  EXPECT_TRUE(parent_);
  EXPECT_TRUE(parentTag_);
}

TEST_F(RefTest, MissingRefThrowsOnUseAndGivesNullOnGet) {
  Ref<GameObject> never;
  Object::DestroyImmediate(*child_);

  // A reference that was never set and one whose target was destroyed must behave alike. Only Get
  // tolerates the missing target; the arrow, the star and Require throw.
  for (const Ref<GameObject>& missing : {never, child_}) {
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.Get(), nullptr);
    EXPECT_TRUE(missing == nullptr);
    EXPECT_THROW((void)missing->name(), MissingReferenceError);
    EXPECT_THROW((void)*missing, MissingReferenceError);
    EXPECT_THROW((void)missing.Require(), MissingReferenceError);
  }
}

TEST_F(RefTest, ErrorNamesTheMissingType) {
  Object::DestroyImmediate(*childTag_);

  // Caught by hand because the message is compared too, and FAIL reports the case in which nothing
  // is thrown.
  try {
    (void)childTag_.Require();
    FAIL() << "no error";
  } catch (const MissingReferenceError& error) {
    EXPECT_STREQ(error.what(),
                 "missing reference to a Tag: it was never set or has been destroyed");
  }
}

TEST_F(RefTest, RefToAReusedSlotStaysFalse) {
  // Id and address have to be read while the child is alive, since Get gives null afterwards. The
  // old address is only compared later, never dereferenced.
  const engine::ObjectId oldId = child_.Id();
  GameObject* oldAddress = child_.Get();
  Object::DestroyImmediate(*child_);

  // Make objects until one takes the old slot (and, quite likely, the old memory).
  Ref<GameObject> reuser;
  std::vector<Ref<GameObject>> made;
  // Which creation gets the freed slot is up to the engine, so the loop tries up to 100 objects
  // and stops at the first whose index matches. If none does, the ASSERT below ends the test.
  for (int i = 0; i < 100 && !reuser; ++i) {
    GameObject& object = GameObject::Create("New");
    made.emplace_back(object);
    if (object.Id().index == oldId.index) {
      reuser = object;
    }
  }

  ASSERT_TRUE(reuser);
  // The index is the same, so the ids must differ in another part. That difference keeps the old
  // reference false.
  EXPECT_NE(reuser.Id(), oldId);
  EXPECT_FALSE(child_);
  EXPECT_EQ(child_.Get(), nullptr);
  EXPECT_FALSE(Object::IsAlive(oldId));
  EXPECT_FALSE(child_ == reuser);
  if (reuser.Get() == oldAddress) {
    EXPECT_FALSE(child_);
  }
}

TEST_F(RefTest, AsSeesTheSameTargetAsAnotherTypeOrNothing) {
  Ref<Component> asComponent = parentTag_;

  EXPECT_EQ(asComponent.As<Tag>().Get(), parentTag_.Get());
  // The target is a Tag, so asking for it as a Transform gives an empty reference instead of a
  // wrongly typed one.
  EXPECT_FALSE(asComponent.As<engine::Transform>());
  EXPECT_TRUE(asComponent == parentTag_);
  EXPECT_FALSE(asComponent == childTag_);

  Object::DestroyImmediate(*parentTag_);
  EXPECT_FALSE(asComponent);
  EXPECT_FALSE(asComponent.As<Tag>());
}

TEST_F(RefTest, LiveCountFollowsCreationAndTheEndOfFrameDestruction) {
  const int before = Object::LiveCount();  // two objects with a transform and a tag each

  Object::Destroy(*parent_);
  EXPECT_EQ(Object::LiveCount(), before);
  Frames(1);
  // The object, its transform and its tag count separately: two objects with 3 each make 6. The
  // new object with a tag brings 3 back, hence before - 3 below.
  EXPECT_EQ(Object::LiveCount(), before - 6);

  GameObject& made = GameObject::Create("Made");
  made.AddComponent<Tag>();
  EXPECT_EQ(Object::LiveCount(), before - 3);
}

}  // namespace
