/*
 * Checks coroutines that a component starts and a scheduler resumes frame by frame. The host
 * component's routines write each step with its frame number into a list, and the tests compare
 * that list with numbers worked out at 60 frames per scaled second. The cases cover waiting,
 * stopping by handle or for a whole component, ending when the object is deactivated or destroyed,
 * and exceptions. Many of them also require the scheduler's count to return to zero, so an ended
 * routine must not linger there.
 */
#include "platform/time/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::LogLevel;
using engine::NextFrame;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using engine::WaitForSeconds;
using ::testing::ElementsAre;

namespace {

// Runs routines that note what they do, with the frame number, into `lines`.
class RoutineHost : public engine::Component {
 public:
  std::vector<std::string> lines;
  // Runs once, in the next OnUpdate, and lets a test start a routine from inside a frame step.
  std::function<void()> onUpdate;

  void Note(const std::string& what) {
    lines.push_back(what + "@" + std::to_string(Time::frameCount()));
  }

  Routine WaitOnce(float seconds) {
    Note("begin");
    co_await WaitForSeconds{seconds};
    Note("end");
  }

  // Suspends `count` times. With 3, started at frame n, it notes "frame" at n, n+1 and n+2 and
  // "done" at n+3. With 0 it ends without suspending.
  Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Note("frame");
      co_await NextFrame{};
    }
    Note("done");
  }

  Routine HideSelfThenWait() {
    Note("before");
    gameObject().SetActive(false);
    Note("after");
    co_await NextFrame{};
    Note("resumed");
  }

  // With 0 frames the exception comes in the first step, while StartRoutine is still running.
  Routine FailAfter(int frames) {
    for (int i = 0; i < frames; ++i) {
      co_await NextFrame{};
    }
    Note("throwing");
    throw std::runtime_error("bad step");
  }

  // Takes a pointer because the other routine is started later. The handle is read after the wait,
  // so it must be filled in and still alive by then.
  Routine StopOther(RoutineHandle* other) {
    co_await WaitForSeconds{0.5f};
    StopRoutine(*other);
    Note("stopped other");
  }

 protected:
  void OnUpdate() override {
    if (onUpdate) {
      // The callback is moved out and the member cleared before the call, since a moved-from
      // std::function has no specified content. This also lets the callback set a new one for the
      // next frame.
      auto once = std::move(onUpdate);
      onUpdate = nullptr;
      once();
    }
  }
};

std::string At(const std::string& what, std::uint64_t frame) {
  return what + "@" + std::to_string(frame);
}

class RoutineTest : public EngineFixture {
 protected:
  RoutineTest() {
    LoadTestScene([this] { host_ = GameObject::Create("Host").AddComponent<RoutineHost>(); });
    Frames(1);  // the clock is past zero, as in a running game
  }

  RoutineHost& host() { return *host_; }
  engine::RoutineScheduler& routines() { return engine().Routines(); }

  Ref<RoutineHost> host_;
};

// A wait, the time scale it runs under, and how many frames after the start it resumes.
struct WaitCase {
  std::string name;
  float seconds;
  float timeScale;
  // True starts the routine from OnUpdate, false from outside the frame loop. The length of the
  // wait must come out the same.
  bool startedInPerFrameStep;
  int frames;
};

void PrintTo(const WaitCase& c, std::ostream* out) {
  *out << c.name;
}

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesAtTheFirstFrameAfterTheWait) {
  const WaitCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  std::uint64_t start = Time::frameCount();
  if (c.startedInPerFrameStep) {
    host().onUpdate = [this, &c] { host().StartRoutine(host().WaitOnce(c.seconds)); };
    // This frame runs OnUpdate and so starts the routine, which is why the expected start moves on
    // by one.
    Frames(1);
    start += 1;
  } else {
    host().StartRoutine(host().WaitOnce(c.seconds));
  }

  // The five extra frames would show a routine that resumes late or more than once.
  Frames(c.frames + 5);

  EXPECT_THAT(host().lines, ElementsAre(At("begin", start), At("end", start + c.frames)));
  EXPECT_EQ(routines().Count(), 0u);
}

// The frames are seconds * 60 / timeScale: 1.5 at double speed gives 45, and 1.0 at half speed
// gives 120. The smallest result is 1, as a wait of zero seconds still suspends until the next
// frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineWaitTest,
    ::testing::Values(WaitCase{"OneAndAHalfSeconds", 1.5f, 1, false, 90},
                      WaitCase{"OneAndAHalfSecondsFromAFrameStep", 1.5f, 1, true, 90},
                      WaitCase{"ATenth", 0.1f, 1, false, 6},
                      WaitCase{"ThreeTenthsFromAFrameStep", 0.3f, 1, true, 18},
                      WaitCase{"OneSecond", 1.0f, 1, false, 60},
                      WaitCase{"NothingStillWaitsAFrame", 0.0f, 1, false, 1},
                      WaitCase{"DoubleSpeedHalvesTheFrames", 1.5f, 2, false, 45},
                      WaitCase{"HalfSpeedDoublesTheFrames", 1.0f, 0.5f, true, 120}),
    [](const auto& info) { return info.param.name; });

TEST_F(RoutineTest, FirstStepRunsBeforeStartReturns) {
  const std::uint64_t now = Time::frameCount();

  RoutineHandle handle = host().StartRoutine(host().WaitOnce(1.0f));

  // No frame has run since the start, so "begin" must have been noted inside StartRoutine, which
  // returns at the first suspension.
  EXPECT_THAT(host().lines, ElementsAre(At("begin", now)));
  EXPECT_TRUE(handle);
  EXPECT_TRUE(routines().IsRunning(handle));
}

TEST_F(RoutineTest, NextFrameResumesEveryFrame) {
  const std::uint64_t now = Time::frameCount();
  host().StartRoutine(host().Frames(3));
  Frames(5);

  EXPECT_THAT(host().lines, ElementsAre(At("frame", now), At("frame", now + 1),
                                        At("frame", now + 2), At("done", now + 3)));
}

TEST_F(RoutineTest, RoutineThatEndsInItsFirstStepGivesNoRunningHandle) {
  RoutineHandle handle = host().StartRoutine(host().Frames(0));

  EXPECT_FALSE(routines().IsRunning(handle));
  EXPECT_EQ(routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppedByItsHandleNeverResumes) {
  RoutineHandle handle = host().StartRoutine(host().WaitOnce(1.0f));
  Frames(30);

  host().StopRoutine(handle);
  Frames(60);

  // Just "begin" is there, although 30 + 60 frames go past the 60 that the wait would have taken.
  EXPECT_EQ(host().lines.size(), 1u);
  EXPECT_FALSE(routines().IsRunning(handle));
}

TEST_F(RoutineTest, StopAllStopsOnlyThisComponentsRoutines) {
  RoutineHost& other = GameObject::Create("Other").AddComponent<RoutineHost>();
  host().StartRoutine(host().WaitOnce(0.5f));
  host().StartRoutine(host().Frames(10));
  other.StartRoutine(other.WaitOnce(0.5f));

  host().StopAllRoutines();
  Frames(60);

  // The host keeps one "begin" and one "frame" from the first steps of its two routines. The other
  // component's routine also gets to its "end", which makes two lines there as well.
  EXPECT_EQ(host().lines.size(), 2u);
  EXPECT_EQ(other.lines.size(), 2u);
}

// Both waits end 30 frames after the start, and the stopping routine was started first. The
// scheduler must therefore drop a routine that is already due in the frame it is working on.
TEST_F(RoutineTest, RoutineCanStopAnotherDueInTheSameFrame) {
  RoutineHandle victim;
  host().StartRoutine(host().StopOther(&victim));
  victim = host().StartRoutine(host().WaitOnce(0.5f));
  const std::uint64_t now = Time::frameCount();
  Frames(40);

  EXPECT_THAT(host().lines, ElementsAre(At("begin", now), At("stopped other", now + 30)));
  EXPECT_EQ(routines().Count(), 0u);
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedAndStaysEnded) {
  host().StartRoutine(host().WaitOnce(0.5f));
  Frames(10);

  host().gameObject().SetActive(false);
  Frames(60);
  // Activating the object again must not revive the routine: the further 60 frames add no line.
  host().gameObject().SetActive(true);
  Frames(60);

  EXPECT_EQ(host().lines.size(), 1u);
  EXPECT_EQ(routines().Count(), 0u);
}

TEST_F(RoutineTest, EndsWhenAParentIsDeactivated) {
  GameObject& parent = GameObject::Create("Parent");
  // The host's object stays active itself. It becomes inactive through its parent alone, and that
  // must end the routine too.
  host().transform().SetParent(&parent.transform());
  host().StartRoutine(host().Frames(10));

  parent.SetActive(false);
  Frames(3);

  EXPECT_EQ(host().lines.size(), 1u);
  EXPECT_EQ(routines().Count(), 0u);
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDestroyedAtTheEndOfTheFrame) {
  host().StartRoutine(host().Frames(10));
  Object::Destroy(host().gameObject());

  Frames(5);

  // The host is gone, so its lines can no longer be read. The empty Ref and the scheduler's count
  // are what is left to check.
  EXPECT_FALSE(host_);
  EXPECT_EQ(routines().Count(), 0u);
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDestroyedAtOnce) {
  host().StartRoutine(host().WaitOnce(0.1f));
  Object::DestroyImmediate(host().gameObject());

  Frames(10);

  EXPECT_EQ(routines().Count(), 0u);
  EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre());
}

// The routine turns off its own object while it is running, so it cannot be destroyed on the spot.
// "after" must still be noted, and "resumed" must not appear even once the object is active again.
TEST_F(RoutineTest, DeactivatingItsOwnObjectFinishesTheStepThenEnds) {
  const std::uint64_t now = Time::frameCount();
  host().StartRoutine(host().HideSelfThenWait());
  Frames(2);
  host().gameObject().SetActive(true);
  Frames(2);

  EXPECT_THAT(host().lines, ElementsAre(At("before", now), At("after", now)));
  EXPECT_EQ(routines().Count(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesTheWait) {
  const std::uint64_t start = Time::frameCount();
  host().StartRoutine(host().WaitOnce(1.0f));
  Frames(30);

  Time::SetTimeScale(0.0f);
  // Half of the wait is over when time stops, and the frozen frames add nothing to it. The end
  // comes after 30 + 300 + 30 = 360 frames.
  Frames(300);
  EXPECT_EQ(host().lines.size(), 1u);

  Time::SetTimeScale(1.0f);
  Frames(29);
  EXPECT_EQ(host().lines.size(), 1u);
  Frames(1);
  EXPECT_THAT(host().lines, ElementsAre(At("begin", start), At("end", start + 360)));
}

// NextFrame counts frames and not time, so a scale of zero does not hold it back.
TEST_F(RoutineTest, NextFrameStillAdvancesWhenTimeIsFrozen) {
  Time::SetTimeScale(0.0f);
  host().StartRoutine(host().Frames(2));
  Frames(3);

  // The first four characters leave out the "@" and the frame number.
  EXPECT_EQ(host().lines.back().substr(0, 4), "done");
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsTheRoutine) {
  RoutineHost& other = GameObject::Create("Other").AddComponent<RoutineHost>();
  other.StartRoutine(other.Frames(5));
  RoutineHandle failing = host().StartRoutine(host().FailAfter(2));

  // The failing routine throws at the second frame, and the other component's routine needs five.
  // Its "done" shows that the exception ended one routine and not the scheduler's work.
  Frames(10);

  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("routine of RoutineHost on 'Host' failed: bad step"));
  EXPECT_FALSE(routines().IsRunning(failing));
  EXPECT_EQ(other.lines.back().substr(0, 4), "done");
  EXPECT_EQ(routines().Count(), 0u);
}

// No frame runs in this test, so the error must be logged before StartRoutine returns, and the
// exception must not reach the caller.
TEST_F(RoutineTest, ExceptionInTheFirstStepIsLoggedAtOnce) {
  RoutineHandle failing = host().StartRoutine(host().FailAfter(0));

  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("routine of RoutineHost on 'Host' failed: bad step"));
  EXPECT_FALSE(routines().IsRunning(failing));
}

}  // namespace
