/*
 * Checks delayed calls by method name against the fixture's frame clock. A test schedules a call
 * on the target component, advances a number of frames and compares the frame numbers noted by
 * Ping with start_. The expected numbers follow from 60 frames to a second at normal speed, so a
 * delay of 0.5 is due at start_ + 30. Other cases cover what drops a pending call and what a
 * failing one may disturb.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Object;
using engine::Ref;
using engine::Time;
using ::testing::ElementsAre;

namespace {

// Publishes "Ping" (notes the frame it ran in), "Again" (invokes Ping once more) and "Fail".
class InvokeTarget : public engine::Component {
 public:
  // Invoke looks methods up by these published names, so a method left out here could not be
  // scheduled.
  InvokeTarget() {
    Publish("Ping", &InvokeTarget::Ping);
    Publish("Again", &InvokeTarget::Again);
    Publish("Fail", &InvokeTarget::Fail);
  }

  std::vector<std::uint64_t> pings;

 private:
  void Ping() { pings.push_back(Time::frameCount()); }
  void Again() { Invoke("Ping", 0.1f); }
  void Fail() { throw std::runtime_error("no target"); }
};

class InvokeTest : public EngineFixture {
 protected:
  // One frame runs before start_ is taken, so the component is already part of the running scene
  // and expected frames are counted from there.
  InvokeTest() {
    LoadTestScene([this] { target_ = GameObject::Create("Target").AddComponent<InvokeTarget>(); });
    Frames(1);
    start_ = Time::frameCount();
  }

  InvokeTarget& target() { return *target_; }

  // Turns false once the component is destroyed, so target() must not be used after that.
  Ref<InvokeTarget> target_;
  std::uint64_t start_ = 0;
};

TEST_F(InvokeTest, FiresOnceAtTheFirstFrameAfterTheDelay) {
  target().Invoke("Ping", 0.5f);
  EXPECT_TRUE(target().IsInvoking("Ping"));

  // Frame 29 is one short of the 30 that 0.5 seconds take. The further 31 frames pass the due
  // frame and would also reveal a second call at 60.
  Frames(29);
  EXPECT_THAT(target().pings, ElementsAre());
  Frames(31);

  EXPECT_THAT(target().pings, ElementsAre(start_ + 30));
  EXPECT_FALSE(target().IsInvoking("Ping"));
}

TEST_F(InvokeTest, NoDelayFiresInTheNextFrame) {
  target().Invoke("Ping", 0.0f);
  Frames(3);

  EXPECT_THAT(target().pings, ElementsAre(start_ + 1));
}

TEST_F(InvokeTest, CountsScaledTime) {
  // At double speed a frame counts for 1/30 of a second, so a delay of 1.0 is over after 30 frames
  // instead of 60.
  Time::SetTimeScale(2.0f);
  target().Invoke("Ping", 1.0f);
  Frames(60);

  EXPECT_THAT(target().pings, ElementsAre(start_ + 30));
}

TEST_F(InvokeTest, FiresOnAnInactiveObject) {
  target().Invoke("Ping", 0.2f);
  target().gameObject().SetActive(false);
  Frames(20);

  EXPECT_THAT(target().pings, ElementsAre(start_ + 12));
}

TEST_F(InvokeTest, DroppedWhenDestroyedAtTheEndOfTheFrame) {
  target().Invoke("Ping", 0.2f);
  // Destroy takes effect at the end of the frame, before the call is due at frame 12.
  Object::Destroy(target());
  Frames(20);

  EXPECT_FALSE(target_);
  EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre());
}

TEST_F(InvokeTest, DroppedWhenItsObjectIsDestroyedAtOnce) {
  target().Invoke("Ping", 0.2f);
  Object::DestroyImmediate(target().gameObject());
  Frames(20);

  EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre());
}

TEST_F(InvokeTest, CancelDropsThePendingCalls) {
  target().Invoke("Ping", 0.2f);
  target().Invoke("Ping", 0.4f);

  target().CancelInvoke();
  // Without a name, CancelInvoke drops both calls. 30 frames go past the later one, due at 0.4 *
  // 60 = 24.
  Frames(30);

  EXPECT_FALSE(target().IsInvoking("Ping"));
  EXPECT_THAT(target().pings, ElementsAre());
}

// Again runs at frame 6 and schedules Ping with a delay that counts from there, so Ping runs at 6
// + 6 = 12.
TEST_F(InvokeTest, CallCanScheduleAnotherCall) {
  target().Invoke("Again", 0.1f);
  Frames(20);

  EXPECT_THAT(target().pings, ElementsAre(start_ + 12));
}

TEST_F(InvokeTest, UnknownNameLogsAnErrorAndSchedulesNothing) {
  target().Invoke("Nope", 0.1f);
  Frames(10);

  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("Invoke: InvokeTarget publishes no method named 'Nope'"));
  EXPECT_FALSE(target().IsInvoking("Nope"));
}

// Both calls are due at frame 6 and Fail was scheduled first, so its exception must not keep Ping
// from running in that same frame.
TEST_F(InvokeTest, ThrowingCallIsLoggedAndTheFrameGoesOn) {
  target().Invoke("Fail", 0.1f);
  target().Invoke("Ping", 0.1f);
  Frames(10);

  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("delayed call Fail of InvokeTarget on 'Target' failed: no target"));
  EXPECT_THAT(target().pings, ElementsAre(start_ + 6));
}

}  // namespace
