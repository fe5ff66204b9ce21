/*
 * Runs tweens through simulated frames and checks what they leave on transforms, UI parts and a
 * plain number probe. A test usually builds its target with the fixture, chains options onto a
 * tween, advances time with Seconds, Frames or StepUntil, and then reads the target back. Values
 * caught in mid-run are compared with a tolerance, while many end values are compared exactly,
 * because a finished tween has to land on its target and not merely near it. The later tests turn
 * to time scale, pausing and the lifetime of handles.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/core/Transform.h"
#include "support/TweenFixture.h"

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vector3;

namespace {

// Checks the axes one by one, so a failure message names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using TweenTest = TweenFixture;

// An overshooting ease passes one before it settles, so two things are checked: the peak on the
// way, and the exact value at the end. The frame count also pins completion to the frame that
// reaches half a second.
TEST_F(TweenTest, BackOutScaleOvershootsAndEndsAtExactlyOne) {
  auto& popup = Make("Popup").transform();
  bool completed = false;
  Tween::Scale(popup, 1.0f, 0.5f).From(0.0f).SetEase(Ease::BackOut).OnComplete([&] {
    completed = true;
  });

  float highest = 0.0f;
  // The peak is sampled inside the predicate because the overshoot is already gone once the tween
  // has completed; reading the scale after the loop would only ever see the end value.
  const int frames = StepUntil(
      [&] {
        highest = std::max(highest, popup.localScale().x);
        return completed;
      },
      kStep);

  EXPECT_EQ(frames, FrameReaching(0.5, kStep));
  EXPECT_GT(highest, 1.05f);
  EXPECT_EQ(popup.localScale(), Vector3::One());
}

// Halfway through, a quadratic ease-out gives 1 - (1 - 0.5)^2 = 0.75, where a linear default would
// give 0.5.
TEST_F(TweenTest, WithoutAnEaseFollowsQuadOut) {
  auto& probe = Make().AddComponent<NumberProbe>();
  Tween::Float(probe, &NumberProbe::value, &NumberProbe::SetValue, 1.0f, 1.0f);

  Seconds(0.5f);

  EXPECT_NEAR(probe.value(), 0.75f, 1e-3f);
}

// The function receives progress from 0 to 1 and returns the eased share, so halfway gives 0.5 *
// 0.5 * 0.5 = 0.125.
TEST_F(TweenTest, TakesACustomEase) {
  auto& probe = Make().AddComponent<NumberProbe>();
  Tween::Float(probe, &NumberProbe::value, &NumberProbe::SetValue, 1.0f, 1.0f).SetEase([](float t) {
    return t * t * t;
  });

  Seconds(0.5f);

  EXPECT_NEAR(probe.value(), 0.125f, 1e-3f);
}

// The position changes after the tween is made but before any frame runs. Starting from 5, halfway
// to 10 is 7.5; a start value captured at creation would be the earlier position and miss that
// number.
TEST_F(TweenTest, ReadsTheStartValueWhenItStartsNotWhenMade) {
  auto& target = Make().transform();
  Tween::LocalMove(target, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  target.SetLocalPosition({5.0f, 0.0f, 0.0f});

  Seconds(0.5f);

  EXPECT_NEAR(target.localPosition().x, 7.5f, 1e-3f);
}

TEST_F(TweenTest, FromGivesTheStartValueInsteadOfTheCurrentOne) {
  auto& target = Make().transform();
  target.SetLocalScale({3.0f, 3.0f, 3.0f});
  Tween::Scale(target, {2.0f, 4.0f, 1.0f}, 1.0f).From({0.0f, 0.0f, 1.0f}).SetEase(Ease::Linear);

  Seconds(0.25f);

  ExpectNear(target.localScale(), {0.5f, 1.0f, 1.0f}, 1e-3f);
}

// The target is a world position, so the parent's offset and scale have to be undone for the local
// one: x is (20 - 10) / 2 = 5 and y is 4 / 2 = 2. Checking both spaces catches a tween that writes
// the world target straight into the local position.
TEST_F(TweenTest, MovesInWorldSpaceUnderAParent) {
  auto& parent = Make("Parent").transform();
  parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
  parent.SetLocalScale({2.0f, 2.0f, 1.0f});
  auto& child = GameObject::Create("Child", &parent).transform();
  bool completed = false;
  Tween::Move(child, {20.0f, 4.0f, 0.0f}, 0.4f).OnComplete([&] { completed = true; });

  StepUntil([&] { return completed; }, kStep);

  ExpectNear(child.position(), {20.0f, 4.0f, 0.0f});
  ExpectNear(child.localPosition(), {5.0f, 2.0f, 0.0f});
}

// The 0.4 seconds run past the 0.3 second duration, so the exact comparison also shows that extra
// frames do not push the scale beyond its target.
TEST_F(TweenTest, ScalesPerAxisAndEndsExactly) {
  auto& target = Make().transform();
  Tween::Scale(target, {2.0f, 0.5f, 1.0f}, 0.3f);

  Seconds(0.4f);

  EXPECT_EQ(target.localScale(), Vector3(2.0f, 0.5f, 1.0f));
}

// Interpolates the angles as plain numbers. As rotations, 0 and 360 degrees are the same, so
// taking the shortest way would not turn at all; here the middle reads 180 and the end stays 360
// instead of wrapping to 0.
TEST_F(TweenTest, RotatesThroughTheAnglesAsGivenAWholeTurn) {
  auto& target = Make().transform();
  Tween::LocalRotate(target, {0.0f, 0.0f, 360.0f}, 1.0f).SetEase(Ease::Linear);

  Seconds(0.5f);
  const float halfway = target.localEulerAngles().z;
  Seconds(0.5f);

  EXPECT_NEAR(halfway, 180.0f, 0.1f);
  EXPECT_EQ(target.localEulerAngles().z, 360.0f);
}

TEST_F(TweenTest, EndlessRestartingTurnIsBackAtZeroEveryTwoSeconds) {
  auto& spinner = Make("Spinner").transform();
  const Tween turn =
      Tween::Rotate(spinner, {0.0f, 0.0f, 360.0f}, 2.0f).SetEase(Ease::Linear).SetLoops(-1);

  Seconds(1.0f);
  const float afterOne = spinner.eulerAngles().z;
  Seconds(1.0f);
  const float afterTwo = spinner.eulerAngles().z;
  Seconds(1.5f);
  const float afterThreeAndAHalf = spinner.eulerAngles().z;

  EXPECT_NEAR(afterOne, 180.0f, 0.01f);
  EXPECT_NEAR(afterTwo, 0.0f, 0.01f);
  EXPECT_NEAR(afterThreeAndAHalf, 270.0f, 0.01f);
  EXPECT_TRUE(turn.IsActive());
}

// Two loops of 0.5 seconds make one second in all. At 0.75 seconds the second loop is half done,
// and 0.25 seconds remain until the only completion.
TEST_F(TweenTest, RestartingLoopsCompleteOnceAfterAllLoops) {
  auto& probe = Make().AddComponent<NumberProbe>();
  int completions = 0;
  Tween::Float(probe, &NumberProbe::value, &NumberProbe::SetValue, 1.0f, 0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(2)
      .OnComplete([&] { ++completions; });

  Seconds(0.75f);
  const float secondLoop = probe.value();
  const int frames = StepUntil([&] { return completions > 0; }, kStep);
  // Keeps running after the end, so that a second completion or a further loop would show up in
  // the checks below.
  Seconds(0.5f);

  EXPECT_NEAR(secondLoop, 0.5f, 1e-3f);
  EXPECT_EQ(frames, FrameReaching(0.25, kStep));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(probe.value(), 1.0f);
}

// A quarter of the duration takes alpha down from 1 to 0.75 and the fill up from 0 to 0.25. Both
// tweens live on one object, so they must also run side by side without disturbing each other.
TEST_F(TweenTest, FadesAGroupAndFillsAnImage) {
  auto& object = GameObject::Create<engine::RectTransform>("Bar");
  auto& group = object.AddComponent<engine::CanvasGroup>();
  auto& image = object.AddComponent<engine::Image>();
  image.fillAmount = 0.0f;
  Tween::Fade(group, 0.0f, 0.4f).SetEase(Ease::Linear);
  Tween::Fill(image, 1.0f, 0.4f).SetEase(Ease::Linear);

  Seconds(0.1f);
  const float alpha = group.alpha;
  const float fill = image.fillAmount;
  Seconds(0.3f);

  EXPECT_NEAR(alpha, 0.75f, 1e-3f);
  EXPECT_NEAR(fill, 0.25f, 1e-3f);
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_EQ(image.fillAmount, 1.0f);
}

// Rounding must hold in every frame and not just at the end, so the position is compared with its
// own rounded value after each step. The negative target covers rounding below zero.
TEST_F(TweenTest, SnappingWritesWholeNumbers) {
  auto& target = Make().transform();
  Tween::LocalMove(target, {10.0f, -7.0f, 0.0f}, 0.5f).SetSnapping();

  for (int i = 0; i < 30; ++i) {
    Frames(1);
    const Vector3 p = target.localPosition();
    // ASSERT stops at the first bad frame instead of reporting the same failure for the rest of
    // the loop.
    ASSERT_EQ(p.x, std::round(p.x));
    ASSERT_EQ(p.y, std::round(p.y));
  }
  EXPECT_EQ(target.localPosition(), Vector3(10.0f, -7.0f, 0.0f));
}

// At half speed, 0.5 seconds advance the scaled tween by only 0.25, and a time scale of zero then
// freezes it there. The unscaled one counts the full 0.5 + 0.25 = 0.75.
TEST_F(TweenTest, ScaledTimeFollowsTheTimeScaleAndUnscaledIgnoresIt) {
  auto& scaled = Make("Scaled").AddComponent<NumberProbe>();
  auto& unscaled = Make("Unscaled").AddComponent<NumberProbe>();
  Tween::Float(scaled, &NumberProbe::value, &NumberProbe::SetValue, 1.0f, 1.0f)
      .SetEase(Ease::Linear);
  Tween::Float(unscaled, &NumberProbe::value, &NumberProbe::SetValue, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .IgnoreTimeScale();

  engine::Time::SetTimeScale(0.5f);
  Seconds(0.5f);
  const float halfSpeed = scaled.value();
  engine::Time::SetTimeScale(0.0f);
  Seconds(0.25f);

  EXPECT_NEAR(halfSpeed, 0.25f, 1e-3f);
  EXPECT_NEAR(scaled.value(), 0.25f, 1e-3f);
  EXPECT_NEAR(unscaled.value(), 0.75f, 1e-3f);
}

// Time spent paused is not made up later: half a second paused and half a second playing leave the
// value at 0.5, not at its end.
TEST_F(TweenTest, PausedTweenHoldsUntilPlayed) {
  auto& probe = Make().AddComponent<NumberProbe>();
  const Tween tween = Tween::Float(probe, &NumberProbe::value, &NumberProbe::SetValue, 1.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .Pause();

  Seconds(0.5f);
  const float whilePaused = probe.value();
  const bool playingWhilePaused = tween.IsPlaying();
  tween.Play();
  Seconds(0.5f);

  EXPECT_EQ(whilePaused, 0.0f);
  EXPECT_FALSE(playingWhilePaused);
  EXPECT_NEAR(probe.value(), 0.5f, 1e-3f);
  EXPECT_TRUE(tween.IsPlaying());
}

// Makes its tween inside a frame, the way game code does in a shown or per-frame step.
class OpensOnFirstFrame : public engine::Component {
 protected:
  void OnUpdate() override {
    // Without this guard a new tween would start from zero in each frame and the scale could never
    // grow.
    if (opened_) {
      return;
    }
    opened_ = true;
    Tween::Scale(transform(), 1.0f, 0.5f).From(0.0f);
  }

 private:
  bool opened_ = false;
};

// The start value has to be written in the very frame that makes the tween. Otherwise the popup
// would be seen at full size for one frame before it shrinks to zero and grows.
TEST_F(TweenTest, TweenMadeDuringAFrameShowsItsStartValueInThatFrame) {
  auto& object = Make("Popup");
  object.AddComponent<OpensOnFirstFrame>();

  Frames(1);
  const Vector3 inFirstFrame = object.transform().localScale();
  Seconds(0.5f);

  EXPECT_EQ(inFirstFrame, Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(object.transform().localScale(), Vector3::One());
}

// The first tween has ended before the second is made, so the second may take over the same slot.
// The old handle must recognise that it no longer owns that slot.
TEST_F(TweenTest, HandleOfAnEndedTweenIsInertAndDoesNotReachItsSlotsNextTween) {
  auto& first = Make("First").AddComponent<NumberProbe>();
  auto& second = Make("Second").AddComponent<NumberProbe>();
  const Tween ended = Tween::Float(first, &NumberProbe::value, &NumberProbe::SetValue, 1.0f, 0.1f);
  Seconds(0.2f);
  bool completed = false;
  Tween::Float(second, &NumberProbe::value, &NumberProbe::SetValue, 1.0f, 0.1f).OnComplete([&] {
    completed = true;
  });

  // Any one of these calls reaching the second tween would stop it from completing: endless loops
  // never finish, a pause holds it, and a kill removes it.
  ended.SetLoops(-1).Pause().Kill();
  Seconds(0.2f);

  EXPECT_FALSE(ended.IsActive());
  EXPECT_TRUE(completed);
  EXPECT_EQ(second.value(), 1.0f);
  // A handle that was never bound to a tween answers as inactive too.
  EXPECT_FALSE(Tween().IsActive());
}

}  // namespace
