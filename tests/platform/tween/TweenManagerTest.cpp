/*
 * Exercises how running tweens end: by completing, by being killed, by losing an object they
 * depend on, or by throwing. Most tests start tweens on probe components, run simulated time,
 * disturb something halfway, then run well past the planned end to show that no late write or
 * callback arrives. A tween depends both on the target it writes and on any object given to
 * SetLink, and a sequence depends on the targets of all its steps. Several tests change the set of
 * tweens from inside a completion callback, while the manager is still stepping.
 */
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "support/TweenFixture.h"

using engine::Ease;
using engine::GameObject;
using engine::LogLevel;
using engine::Object;
using engine::Tween;
using engine::Vector3;

// A number whose setter fails; outside the unnamed namespace so the log names it plainly.
class FragileNumber : public engine::Component {
 public:
  // The getter works, so a tween can read its start value; the failure comes with the first write.
  [[nodiscard]] float value() const { return 0.0f; }
  void SetValue(float /*value*/) { throw std::runtime_error("no"); }
};

namespace {

using TweenManagerTest = TweenFixture;

// Linear easing makes the value easy to predict: counting from 0 to 1, it equals the share of the
// duration that has passed.
Tween Count(NumberProbe& probe, float to, float duration) {
  return Tween::Float(probe, &NumberProbe::value, &NumberProbe::SetValue, to, duration)
      .SetEase(Ease::Linear);
}

TEST_F(TweenManagerTest, ManagerIsTheEnginesSystem) {
  EXPECT_EQ(&tweens(), &engine().System<engine::TweenManager>());
}

TEST_F(TweenManagerTest, KillingATargetsTweensLeavesThemWhereTheyAreWithoutCompleting) {
  auto& killed = Make("Killed").AddComponent<NumberProbe>();
  auto& kept = Make("Kept").AddComponent<NumberProbe>();
  int completions = 0;
  Count(killed, 1.0f, 1.0f).OnComplete([&] { ++completions; });
  Count(killed, 1.0f, 2.0f).OnComplete([&] { ++completions; });
  Count(kept, 1.0f, 1.0f).OnComplete([&] { ++completions; });
  Seconds(0.5f);

  // The return value is the number of tweens killed, here both of those on this probe, whatever
  // their durations.
  const int count = Tween::KillTweensOf(killed);
  const float whenKilled = killed.value();
  Seconds(1.0f);

  EXPECT_EQ(count, 2);
  EXPECT_EQ(killed.value(), whenKilled);
  // This one completion belongs to the kept probe, which shows that killing neither completes a
  // tween nor disturbs other targets.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(kept.value(), 1.0f);
  EXPECT_EQ(tweens().RunningCount(), 0);
}

TEST_F(TweenManagerTest, KillingAnObjectsTweensKillsThoseOfAllItsComponents) {
  auto& object = Make("Panel");
  auto& group = object.AddComponent<engine::CanvasGroup>();
  auto& other = Make("Other").transform();
  // The fade targets the CanvasGroup and the scale targets the Transform. Neither names the
  // GameObject itself, so killing by object has to match the owner of each target component.
  Tween::Fade(group, 0.0f, 1.0f);
  Tween::Scale(object.transform(), 2.0f, 1.0f);
  const Tween kept = Tween::Scale(other, 2.0f, 1.0f);

  const int count = Tween::KillTweensOf(object);

  EXPECT_EQ(count, 2);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_EQ(tweens().RunningCount(), 1);
}

TEST_F(TweenManagerTest, KillingATargetsTweensKillsTheSequencesThatTweenIt) {
  auto& first = Make("First").transform();
  auto& second = Make("Second").transform();
  bool completed = false;
  const auto sequence = Tween::Sequence()
                            .Append(Tween::Scale(first, 2.0f, 0.5f))
                            .Append(Tween::Scale(second, 2.0f, 0.5f))
                            .OnComplete([&] { completed = true; });
  Seconds(0.25f);

  // At 0.25 s the step on the second target has not begun, yet killing that target ends the whole
  // sequence. The first target therefore freezes partway through its own scale.
  Tween::KillTweensOf(second);
  const Vector3 whenKilled = first.localScale();
  Seconds(1.0f);

  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(first.localScale(), whenKilled);
  EXPECT_EQ(second.localScale(), Vector3::One());
}

enum class Destruction { EndOfFrame, Immediate };

class BoundObjectDestroyed : public TweenFixture,
                             public ::testing::WithParamInterface<Destruction> {
 protected:
  // Lets each test below run once with destruction deferred to the end of the frame and once with
  // destruction on the spot; the outcome must be the same.
  void Destroy(GameObject& object) {
    if (GetParam() == Destruction::Immediate) {
      Object::DestroyImmediate(object);
    } else {
      Object::Destroy(object);
    }
  }
};

TEST_P(BoundObjectDestroyed, KillsItsTweenAndTouchesNothing) {
  auto& coin = Make("Coin");
  bool completed = false;
  Tween::Move(coin.transform(), {5.0f, 0.0f, 0.0f}, 1.0f).SetLink(coin).OnComplete([&] {
    completed = true;
  });
  Seconds(0.5f);

  Destroy(coin);
  Seconds(1.0f);

  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens().RunningCount(), 0);
}

TEST_P(BoundObjectDestroyed, StopsWritingOtherObjectsItTweens) {
  auto& owner = Make("Owner");
  auto& target = Make("Target").AddComponent<NumberProbe>();
  bool completed = false;
  // The link and the target are different objects here, so the target stays alive and its write
  // counter can still be read after the owner is gone.
  Count(target, 1.0f, 1.0f).SetLink(owner).OnComplete([&] { completed = true; });
  Seconds(0.5f);

  Destroy(owner);
  // The baseline is taken one frame later, because with deferred destruction the tween may still
  // write during the frame in which its owner goes away.
  Frames(1);
  const int writes = target.writes;
  Seconds(1.0f);

  EXPECT_FALSE(completed);
  EXPECT_EQ(target.writes, writes);
  EXPECT_LT(target.value(), 1.0f);
}

TEST_P(BoundObjectDestroyed, KillsABoundSequenceBeforeItsCallbacks) {
  auto& coin = Make("Coin");
  int calls = 0;
  // The second move runs from 0.2 s to 0.7 s and the joined scale from 0.2 s to 1.0 s. Destroying
  // the coin at 0.4 s thus comes before either callback is due, and the extra second run
  // afterwards passes both times.
  Tween::Sequence()
      .Append(Tween::Move(coin.transform(), {0.0f, -1.0f, 0.0f}, 0.2f))
      .Append(Tween::Move(coin.transform(), {5.0f, 5.0f, 0.0f}, 0.5f).OnComplete([&] { ++calls; }))
      .Join(Tween::Scale(coin.transform(), 0.7f, 0.8f))
      .SetLink(coin)
      .OnComplete([&] { ++calls; });
  Seconds(0.4f);

  Destroy(coin);
  Seconds(1.0f);

  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tweens().RunningCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Destructions, BoundObjectDestroyed,
                         ::testing::Values(Destruction::EndOfFrame, Destruction::Immediate),
                         [](const auto& info) {
                           return info.param == Destruction::Immediate ? "Immediate" : "EndOfFrame";
                         });

TEST_F(TweenManagerTest, TweenOfADestroyedTargetIsDroppedWithoutCallingBack) {
  auto& object = Make("Label");
  auto& probe = object.AddComponent<NumberProbe>();
  bool completed = false;
  Count(probe, 1.0f, 1.0f).OnComplete([&] { completed = true; });
  Seconds(0.5f);

  // Just the component is destroyed and its GameObject lives on. No SetLink is used, so the tween
  // must notice the loss of its target by itself.
  Object::DestroyImmediate(probe);
  Seconds(1.0f);

  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens().RunningCount(), 0);
}

TEST_F(TweenManagerTest, SequenceIsDroppedWhenAnyObjectItTweensIsDestroyed) {
  auto& kept = Make("Kept").transform();
  auto& lost = Make("Lost");
  bool completed = false;
  Tween::Sequence()
      .Append(Tween::Scale(kept, 2.0f, 0.5f))
      .Append(Tween::Scale(lost.transform(), 2.0f, 0.5f))
      .Append(Tween::Scale(kept, 1.0f, 0.5f))
      .OnComplete([&] { completed = true; });
  Seconds(0.25f);

  // The lost object is needed only from 0.5 s on, but its destruction at 0.25 s already drops the
  // sequence, including the step then running on the kept object.
  Object::DestroyImmediate(lost);
  const Vector3 whenLost = kept.localScale();
  Seconds(2.0f);

  EXPECT_FALSE(completed);
  EXPECT_EQ(kept.localScale(), whenLost);
}

TEST_F(TweenManagerTest, DelayedCallFiresAfterItsSeconds) {
  int calls = 0;
  Tween::After(0.5f, [&] { ++calls; });

  const int frames = StepUntil([&] { return calls > 0; }, kStep);
  Seconds(1.0f);

  EXPECT_EQ(frames, FrameReaching(0.5, kStep));
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenManagerTest, DelayedCallIgnoringTheTimeScaleFiresAtTimeScaleZero) {
  bool unscaledFired = false;
  bool scaledFired = false;
  Tween::After(0.5f, [&] { unscaledFired = true; }).IgnoreTimeScale();
  Tween::After(0.5f, [&] { scaledFired = true; });
  // Set after both calls are created and before any frame runs, so the scaled call receives no
  // time at all while the other counts unscaled time.
  engine::Time::SetTimeScale(0.0f);

  const int frames = StepUntil([&] { return unscaledFired; }, kStep, 600);
  Seconds(1.0f);

  EXPECT_EQ(frames, FrameReaching(0.5, kStep));
  EXPECT_FALSE(scaledFired);
}

TEST_F(TweenManagerTest, DelayedCallBoundToAComponentDiesWithIt) {
  auto& object = Make("Owner");
  auto& owner = object.AddComponent<NumberProbe>();
  bool fired = false;
  // A delayed call has no target to watch, so this link is what ties its life to the component.
  Tween::After(0.5f, [&] { fired = true; }).SetLink(owner);

  Object::DestroyImmediate(owner);
  Seconds(1.0f);

  EXPECT_FALSE(fired);
}

TEST_F(TweenManagerTest, CompletionCallbackMayKillAndStartTweens) {
  auto& victim = Make("Victim").AddComponent<NumberProbe>();
  auto& next = Make("Next").AddComponent<NumberProbe>();
  bool victimCompleted = false;
  bool nextCompleted = false;
  Count(victim, 1.0f, 1.0f).OnComplete([&] { victimCompleted = true; });
  // This callback both removes a running tween and adds a new one while the manager is going
  // through its tweens, so stepping has to tolerate changes to that set.
  Tween::After(0.25f, [&] {
    Tween::KillTweensOf(victim);
    Count(next, 1.0f, 0.5f).OnComplete([&] { nextCompleted = true; });
  });

  Seconds(0.25f);
  const float nextAtStart = next.value();
  Seconds(0.25f);
  const float nextHalfway = next.value();
  Seconds(1.0f);

  EXPECT_FALSE(victimCompleted);
  // A tween started by a callback gets no time from the frame that started it. It then runs 0.25 s
  // of its 0.5 s, which gives the 0.5 expected next.
  EXPECT_EQ(nextAtStart, 0.0f);
  EXPECT_NEAR(nextHalfway, 0.5f, 1e-3f);
  EXPECT_TRUE(nextCompleted);
  EXPECT_EQ(tweens().RunningCount(), 0);
}

TEST_F(TweenManagerTest, CompletionCallbackMayKillTheSequenceItRunsIn) {
  auto& target = Make().transform();
  bool completed = false;
  Tween::Sequence()
      .Append(Tween::Scale(target, 2.0f, 0.1f).OnComplete([&] { Tween::KillTweensOf(target); }))
      .Append(Tween::Scale(target, 3.0f, 0.1f))
      .OnComplete([&] { completed = true; });

  // One frame of 1 s is long enough for both 0.1 s steps, so the second would run in this same
  // frame if the kill did not take effect at once. The scale staying at 2 proves that it never
  // wrote.
  engine().Step(1.0f);

  EXPECT_FALSE(completed);
  EXPECT_EQ(target.localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(TweenManagerTest, CompletionCallbackMayDestroyTheNextStepsTarget) {
  auto& first = Make("First").transform();
  auto& second = Make("Second");
  bool completed = false;
  // The next step's target disappears between two steps of a single frame, so the sequence has to
  // check that target again after the callback and before starting the step.
  Tween::Sequence()
      .Append(Tween::Scale(first, 2.0f, 0.1f).OnComplete([&] { Object::DestroyImmediate(second); }))
      .Append(Tween::Scale(second.transform(), 3.0f, 0.1f))
      .OnComplete([&] { completed = true; });

  engine().Step(1.0f);

  EXPECT_FALSE(completed);
  EXPECT_EQ(first.localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(TweenManagerTest, FailingCallbackIsLoggedAndTheFrameGoesOn) {
  auto& probe = Make("Probe").AddComponent<NumberProbe>();
  bool laterCompleted = false;
  Count(probe, 1.0f, 0.2f).OnComplete([] { throw std::runtime_error("boom"); });
  // Due at the same moment as the failing callback and created after it, so it shows that the
  // exception does not stop the tweens that follow.
  Tween::After(0.2f, [&] { laterCompleted = true; });

  Seconds(0.2f);

  EXPECT_TRUE(laterCompleted);
  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The message names the target's component type and its object, followed by the text of the
  // exception.
  EXPECT_EQ(errors[0], "tween completion of NumberProbe on 'Probe' failed: boom");
}

TEST_F(TweenManagerTest, FailingSetterDropsOnlyItsTween) {
  auto& fragile = Make("Fragile").AddComponent<FragileNumber>();
  auto& probe = Make("Probe").AddComponent<NumberProbe>();
  Tween::Float(fragile, &FragileNumber::value, &FragileNumber::SetValue, 1.0f, 0.5f);
  Count(probe, 1.0f, 0.5f);

  Seconds(0.5f);

  EXPECT_EQ(probe.value(), 1.0f);
  // Exactly one error over 0.5 s of frames: the tween is dropped at its first failed write and is
  // not retried on later frames.
  EXPECT_EQ(log.Texts(LogLevel::Error),
            std::vector<std::string>{"tween step of FragileNumber on 'Fragile' failed: no"});
  EXPECT_EQ(tweens().RunningCount(), 0);
}

}  // namespace
