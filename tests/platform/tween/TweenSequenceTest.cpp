/*
 * Checks the timing of sequences: appended steps run one after another, and a joined step starts
 * together with the last appended one. Tests build a sequence from tweens, run frames of a fixed
 * length and compare the values reached with ones worked out by hand. They also show that a step
 * reads its start value when it begins and not when it is built, and that time left over from one
 * step passes into the next. The last tests cover loops, pausing and the steps a sequence refuses.
 */
#include "platform/tween/TweenSequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "support/TweenFixture.h"

using engine::Ease;
using engine::Tween;
using engine::TweenSequence;
using engine::Vector3;

namespace {

using TweenSequenceTest = TweenFixture;

// Scale up 0.3 s, back down 0.3 s, then fade out 0.3 s, all on the default ease.
struct Feedback {
  engine::Transform* strip;
  engine::CanvasGroup* group;
  TweenSequence sequence;
};

// The callback keeps a reference to the flag, so the caller's variable must outlive the sequence.
// The returned handle still refers to the running sequence, which lets tests ask whether it is
// active.
Feedback MakeFeedback(bool& completed) {
  auto& object = engine::GameObject::Create("Strip");
  auto& group = object.AddComponent<engine::CanvasGroup>();
  auto sequence = Tween::Sequence();
  sequence.Append(Tween::Scale(object.transform(), 1.2f, 0.3f));
  sequence.Append(Tween::Scale(object.transform(), 1.0f, 0.3f));
  sequence.Append(Tween::Fade(group, 0.0f, 0.3f));
  sequence.OnComplete([&completed] { completed = true; });
  return {&object.transform(), &group, sequence};
}

class SequenceAtFrameStep : public TweenFixture, public ::testing::WithParamInterface<float> {};

TEST_P(SequenceAtFrameStep, CompletesAtItsLengthWithinOneFrame) {
  const float step = GetParam();
  bool completed = false;
  const Feedback feedback = MakeFeedback(completed);

  const int frames = StepUntil([&] { return completed; }, step);

  // Three steps of 0.3 s make 0.9 s. With frames of 1/7 s that is reached on the seventh, since
  // six frames give only about 0.857 s.
  EXPECT_EQ(frames, FrameReaching(0.9, step));
  EXPECT_EQ(feedback.strip->localScale(), Vector3::One());
  EXPECT_EQ(feedback.group->alpha, 0.0f);
  EXPECT_FALSE(feedback.sequence.IsActive());
}

TEST_P(SequenceAtFrameStep, CarriesTheLeftoverTimeOfAStepIntoTheNext) {
  const float step = GetParam();
  bool completed = false;
  const Feedback feedback = MakeFeedback(completed);

  // Run to the first frame past the end of the first step.
  const int frames = FrameReaching(0.3, step) + 1;
  for (int i = 0; i < frames; ++i) {
    engine().Step(step);
  }

  // Time spent in the second step, counted from the exact end of the first and not from a frame
  // boundary. With frames of 1/7 s, four frames make 0.571 s, so 0.271 s is into the step; the
  // eased way is about 0.991 and the scale about 1.002. Dropping the leftover would give a visibly
  // different scale.
  const double into = frames * static_cast<double>(step) - 0.3;
  const float way = engine::Evaluate(Ease::QuadOut, static_cast<float>(into / 0.3));
  EXPECT_NEAR(feedback.strip->localScale().x, 1.2f * (1.0f - way) + 1.0f * way, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(FrameSteps, SequenceAtFrameStep,
                         ::testing::Values(1.0f / 60.0f, 1.0f / 7.0f), [](const auto& info) {
                           // Test names may not contain a decimal point, so the step is named by
                           // its rounded inverse: OneIn60 and OneIn7.
                           return "OneIn" + std::to_string(std::lround(1.0f / info.param));
                         });

TEST_F(TweenSequenceTest, JoinedStepStartsTogetherWithTheLastAppendedOne) {
  auto& target = Make().transform();
  auto& probe = target.gameObject().AddComponent<NumberProbe>();
  bool completed = false;
  Tween::Sequence()
      .Append(Tween::LocalMove(target, {1.0f, 0.0f, 0.0f}, 0.4f).SetEase(Ease::Linear))
      .Append(Tween::Float(probe, &NumberProbe::value, &NumberProbe::SetValue, 1.0f, 0.5f)
                  .SetEase(Ease::Linear))
      .Join(Tween::Scale(target, 2.0f, 0.2f).SetEase(Ease::Linear))
      .OnComplete([&] { completed = true; });

  Seconds(0.2f);
  // Changed before the joined step starts: the step takes it as its start.
  target.SetLocalScale({3.0f, 3.0f, 3.0f});
  Seconds(0.1f);
  const float probeBefore = probe.value();
  const float scaleBefore = target.localScale().x;
  // Now 0.5 s in, 0.1 s after both later steps began at 0.4 s. The probe is at 0.1 / 0.5 = 0.2,
  // and the scale is halfway from 3 to 2, at 2.5.
  Seconds(0.2f);
  const float probeAtHalf = probe.value();
  const float scaleAtHalf = target.localScale().x;
  const int frames = StepUntil([&] { return completed; }, kStep);

  EXPECT_EQ(probeBefore, 0.0f);
  EXPECT_EQ(scaleBefore, 3.0f);
  EXPECT_NEAR(probeAtHalf, 0.2f, 1e-3f);
  EXPECT_NEAR(scaleAtHalf, 2.5f, 1e-3f);
  // The longer of the two parallel steps sets the end: 0.4 + 0.5 = 0.9 s, of which 0.5 s has
  // passed. The joined scale was already done at 0.6 s.
  EXPECT_EQ(frames, FrameReaching(0.4, kStep));
  EXPECT_EQ(target.localScale(), Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_EQ(probe.value(), 1.0f);
}

TEST_F(TweenSequenceTest, AppendedMoveStartsFromWhereThePreviousOneEnded) {
  auto& coin = Make("Coin").transform();
  Tween::Sequence()
      .Append(Tween::Move(coin, {0.0f, -1.0f, 0.0f}, 0.25f))
      .Append(Tween::Move(coin, {4.0f, 3.0f, 0.0f}, 0.5f).SetEase(Ease::Linear));

  Seconds(0.5f);

  // Halfway along the second leg, from (0, -1) to (4, 3).
  EXPECT_NEAR(coin.position().x, 2.0f, 1e-3f);
  // Had the second leg started from the origin, where the coin stood when the sequence was built,
  // y would be 1.5 here.
  EXPECT_NEAR(coin.position().y, 1.0f, 1e-3f);
}

TEST_F(TweenSequenceTest, StepsCallBackInOrderAndTheSequenceLast) {
  auto& target = Make().transform();
  std::string calls;
  Tween::Sequence()
      .Append(Tween::Scale(target, 2.0f, 0.1f).OnComplete([&] { calls += "a"; }))
      .Append(Tween::After(0.1f, [&] { calls += "b"; }))
      .Append(Tween::Scale(target, 1.0f, 0.1f).OnComplete([&] { calls += "c"; }))
      .OnComplete([&] { calls += "!"; });

  // One long frame crosses every step.
  engine().Step(1.0f);

  EXPECT_EQ(calls, "abc!");
  EXPECT_EQ(target.localScale(), Vector3::One());
}

TEST_F(TweenSequenceTest, RestartingLoopsReplayFromTheStartValues) {
  auto& target = Make().transform();
  int completions = 0;
  Tween::Sequence()
      .Append(Tween::LocalMove(target, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
      .Append(Tween::LocalMove(target, {1.0f, 1.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2)
      .OnComplete([&] { ++completions; });

  // One loop lasts 1 s, so this is 0.25 s into the second: halfway along the first move. A y of 0
  // shows that the second move's result was undone by the restart.
  Seconds(1.25f);
  const Vector3 secondLoop = target.localPosition();
  Seconds(1.0f);

  EXPECT_NEAR(secondLoop.x, 0.5f, 1e-3f);
  EXPECT_NEAR(secondLoop.y, 0.0f, 1e-3f);
  // The callback belongs to the sequence as a whole, so two loops still give one call.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(target.localPosition(), Vector3(1.0f, 1.0f, 0.0f));
}

TEST_F(TweenSequenceTest, PausedSequenceStartsOnPlay) {
  auto& target = Make().transform();
  const TweenSequence sequence =
      Tween::Sequence().Append(Tween::LocalMove(target, {1.0f, 0.0f, 0.0f}, 0.5f)).Pause();

  Seconds(0.5f);
  // Moved while waiting: the step starts from here once played.
  target.SetLocalPosition({-1.0f, 0.0f, 0.0f});
  const bool playingBefore = sequence.IsPlaying();
  sequence.Play();
  Seconds(0.25f);
  const float halfway = target.localPosition().x;
  Seconds(0.25f);

  EXPECT_FALSE(playingBefore);
  // Only bounds are checked, because the move uses the default ease and is not at the middle after
  // half its time.
  EXPECT_GT(halfway, -1.0f);
  EXPECT_LT(halfway, 1.0f);
  EXPECT_EQ(target.localPosition().x, 1.0f);
}

// A refused step stays a tween of its own; the sequence keeps its length.
TEST_F(TweenSequenceTest, RefusesStepsOnceStarted) {
  auto& target = Make().transform();
  bool completed = false;
  const TweenSequence sequence =
      Tween::Sequence().Append(Tween::Scale(target, 2.0f, 0.2f)).OnComplete([&] {
        completed = true;
      });
  // A single frame is enough to start the sequence and close it to new steps.
  Frames(1);

  auto& other = Make("Other").transform();
  sequence.Append(Tween::Scale(other, 5.0f, 1.0f));
  const int frames = StepUntil([&] { return completed; }, kStep);

  EXPECT_TRUE(
      log.Contains("Tween step ignored: steps go into a top-level sequence that has not started"));
  // The added 1 counts the frame run before the refused step. The length is still 0.2 s, so the
  // refused 1 s scale did not extend it.
  EXPECT_EQ(frames + 1, FrameReaching(0.2, kStep));
  EXPECT_EQ(target.localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(TweenSequenceTest, StepCannotJoinTwoSequences) {
  auto& target = Make().transform();
  const Tween grow = Tween::Scale(target, 2.0f, 0.2f);
  // Once appended, the tween belongs to this sequence, so the next Append must refuse it.
  Tween::Sequence().Append(grow);

  Tween::Sequence().Append(grow);

  EXPECT_TRUE(
      log.Contains("Tween step ignored: only a tween that has not started can become a step"));
}

}  // namespace
