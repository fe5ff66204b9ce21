/*
 * Drives the engine clock through the test fixture and checks what Time reports after known
 * numbers of frames. The parameterized cases set a scale, run 60 frames and compare the scaled
 * values with the unscaled ones. The remaining tests cover the starting state, how Advance splits
 * a span into frames, and when a new scale is first felt. Time is read through static calls, so
 * each test relies on the fixture to begin from a fresh clock.
 */
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "support/EngineFixture.h"

using engine::Time;

namespace {

// A time scale and what one frame of 1/60 s gives under it.
struct ScaleCase {
  std::string name;
  float scale;
  // Differs from scale just for negative input, which is held to 0.
  float expectedScale;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
  *out << c.name;
}

class TimeScaleTest : public EngineFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTest, ScaledTimeFollowsTheScaleAndUnscaledDoesNot) {
  Time::SetTimeScale(GetParam().scale);
  Frames(60);

  EXPECT_FLOAT_EQ(Time::timeScale(), GetParam().expectedScale);
  EXPECT_FLOAT_EQ(Time::deltaTime(), kStep * GetParam().expectedScale);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), kStep);
  // Sixty frames of 1/60 s sum to one second, so the total equals the scale: Half gives 60 * 1/60
  // * 0.5 = 0.5.
  EXPECT_NEAR(Time::time(), GetParam().expectedScale, 1e-5);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5);
  EXPECT_EQ(Time::frameCount(), 60u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeScaleTest,
                         ::testing::Values(ScaleCase{"Normal", 1, 1}, ScaleCase{"Paused", 0, 0},
                                           ScaleCase{"Double", 2, 2}, ScaleCase{"Half", 0.5f, 0.5f},
                                           ScaleCase{"NegativeIsPaused", -1, 0}),
                         [](const auto& info) { return info.param.name; });

using TimeTest = EngineFixture;

TEST_F(TimeTest, StartsAtZero) {
  EXPECT_EQ(Time::frameCount(), 0u);
  EXPECT_EQ(Time::time(), 0.0);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeTest, AdvanceRunsWholeFramesOfTheStep) {
  EXPECT_EQ(engine().Advance(1.5f, kStep), 90);
  EXPECT_EQ(engine().Advance(0.001f, kStep), 1);  // never less than one frame
  EXPECT_EQ(engine().Advance(1.0f, 0.1f), 10);
  // 90 + 1 + 10 frames from the three calls above.
  EXPECT_EQ(Time::frameCount(), 101u);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
}

TEST_F(TimeTest, ScaleChangeTakesEffectFromTheNextFrame) {
  Frames(1);
  Time::SetTimeScale(0.0f);

  EXPECT_FLOAT_EQ(Time::deltaTime(), kStep);
  Frames(1);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
}

}  // namespace
