#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

// A component with no per-frame step of its own.
class Still : public engine::Component {
 public:
  int starts = 0;

 protected:
  void OnStart() override { ++starts; }
};

// One with a per-frame step.
class Ticking : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void OnUpdate() override { ++ticks; }
};

class FrameCostTest : public EngineFixture {};

TEST_F(FrameCostTest, AComponentWithoutAPerFrameStepLeavesTheFrameAfterItStarts) {
  Still* still = nullptr;
  Ticking* ticking = nullptr;
  LoadTestScene([&] {
    still = &GameObject::Create("Still").AddComponent<Still>();
    ticking = &GameObject::Create("Ticking").AddComponent<Ticking>();
  });
  const size_t before = scene().FrameWalkSize();

  Frames(3);

  EXPECT_EQ(still->starts, 1);
  EXPECT_EQ(ticking->ticks, 3);
  // The still component is gone from the walk; the ticking one stays. (Transforms, which
  // have no steps, never join it.)
  EXPECT_EQ(before, 2u);
  EXPECT_EQ(scene().FrameWalkSize(), 1u);
}

TEST_F(FrameCostTest, AnInactiveComponentStaysUntilItHasStarted) {
  Still* still = nullptr;
  LoadTestScene([&] {
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    still = &hidden.AddComponent<Still>();
  });
  Frames(2);
  EXPECT_EQ(still->starts, 0);
  EXPECT_EQ(scene().FrameWalkSize(), 1u);

  still->gameObject().SetActive(true);
  Frames(2);

  EXPECT_EQ(still->starts, 1);
  EXPECT_EQ(scene().FrameWalkSize(), 0u);
}

TEST_F(FrameCostTest, DestroyedComponentsLeaveTheWalk) {
  Ticking* ticking = nullptr;
  LoadTestScene([&] { ticking = &GameObject::Create("Ticking").AddComponent<Ticking>(); });
  Frames(1);

  engine::Object::Destroy(ticking->gameObject());
  Frames(2);

  EXPECT_EQ(scene().FrameWalkSize(), 0u);
}

}  // namespace
