/*
 * Steps a spinning object through time and reads its z angle: one turn takes two seconds, so 180
 * degrees a second.
 */
#include "Rotate.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

// An eighth is exact in binary, so repeated steps add up to the tested times without rounding
// drift.
constexpr float kEighth = 0.125f;

class RotateTest : public EngineFixture {
 protected:
  void SetUp() override {
    LoadTestScene([] { engine::GameObject::Create("Rays").AddComponent<Rotate>(); });
    rays = scene().FindObject("Rays");
    // The spin is made when the component starts and moves from the frame after.
    engine().Step(kEighth);
  }

  float AngleAfter(float seconds) {
    engine().Advance(seconds, kEighth);
    return rays->transform().eulerAngles().z;
  }

  engine::Ref<engine::GameObject> rays;
};

TEST_F(RotateTest, TurnsOnceEveryTwoSecondsAtAnEvenSpeed) {
  EXPECT_NEAR(AngleAfter(0.5f), 90.0f, 1e-3f);
  EXPECT_NEAR(AngleAfter(0.5f), 180.0f, 1e-3f);
  // 0.75 s adds 135 degrees to the 180 already turned.
  EXPECT_NEAR(AngleAfter(0.75f), 315.0f, 1e-3f);
}

TEST_F(RotateTest, EachTurnStartsAgainFromZero) {
  // 2.5 s is 450 degrees, a full turn and 90 more; the next 2 s bring it round to 90 again.
  EXPECT_NEAR(AngleAfter(2.5f), 90.0f, 1e-3f);
  EXPECT_NEAR(AngleAfter(2.0f), 90.0f, 1e-3f);
}

}  // namespace
