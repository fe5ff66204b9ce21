/*
 * Checks that a cached lookup keeps up with the scene: a mere move leaves the structure version
 * alone, while adding, hiding and destroying objects show in the next result.
 */
#include "platform/core/CachedLookup.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

class Marked : public engine::Component {};

class CachedLookupTest : public EngineFixture {
 protected:
  size_t Found() { return lookup_.In(scene()).size(); }

  engine::CachedLookup<Marked> lookup_;
};

TEST_F(CachedLookupTest, FindsAgainOnlyAfterTheSceneChanged) {
  GameObject& first = GameObject::Create("First");
  first.AddComponent<Marked>();
  EXPECT_EQ(Found(), 1u);
  const std::uint64_t settled = scene().structureVersion();

  first.transform().SetLocalPosition({3, 4, 0});  // a move within the parent changes nothing
  EXPECT_EQ(scene().structureVersion(), settled);

  GameObject::Create("Second").AddComponent<Marked>();
  EXPECT_EQ(Found(), 2u);
  // Components on inactive objects are not found, though they still exist.
  first.SetActive(false);
  EXPECT_EQ(Found(), 1u);
  first.SetActive(true);
  // Reactivated first, so the drop to one comes from the destruction alone.
  engine::Object::DestroyImmediate(first);
  EXPECT_EQ(Found(), 1u);
}

}  // namespace
