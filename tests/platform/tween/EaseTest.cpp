/*
 * Checks the easing curves against a table of known values and against the rules they share. Every
 * curve in the table must hit 0 and 1 exactly at its ends, and time outside 0 to 1 is held to the
 * nearer end. A separate scan confirms that the two Back curves leave the 0 to 1 range by the
 * expected amount.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

using engine::Ease;

namespace {

struct EaseCase {
  Ease ease;
  // Results at t = 0.25; QuadOut, for example, gives 1 - 0.75 * 0.75 = 0.4375.
  float atQuarter;
  float atHalf;
};

// Known values of each shape; every one starts at exactly 0 and ends at exactly 1.
const EaseCase kEases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::QuadOut, 0.4375f, 0.75f},
    {Ease::QuadInOut, 0.125f, 0.5f},
    {Ease::CubicOut, 0.578125f, 0.875f},
    {Ease::BackOut, 0.8174097f, 1.0876975f},
    {Ease::BackIn, -0.0641366f, -0.0876975f},
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchesKnownValues) {
  const EaseCase& c = GetParam();
  EXPECT_EQ(engine::Evaluate(c.ease, 0.0f), 0.0f);
  EXPECT_NEAR(engine::Evaluate(c.ease, 0.25f), c.atQuarter, 1e-6f);
  EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-6f);
  EXPECT_EQ(engine::Evaluate(c.ease, 1.0f), 1.0f);
}

TEST_P(EaseValues, HoldsTimeToTheUnitRange) {
  const EaseCase& c = GetParam();
  EXPECT_EQ(engine::Evaluate(c.ease, -0.5f), 0.0f);
  EXPECT_EQ(engine::Evaluate(c.ease, 1.5f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseValues, ::testing::ValuesIn(kEases), [](const auto& info) {
  return std::string(engine::NameOf(info.param.ease));
});

TEST(EaseTest, BackOutOvershootsAndBackInSwingsBackFirst) {
  float highest = 0.0f;
  float lowest = 0.0f;
  // Sampling in hundredths lands close enough to each extreme for the 0.01 tolerance.
  for (int i = 0; i <= 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    highest = std::max(highest, engine::Evaluate(Ease::BackOut, t));
    lowest = std::min(lowest, engine::Evaluate(Ease::BackIn, t));
  }
  // The standard overshoot of 1.70158 swings about 10% past the end.
  EXPECT_NEAR(highest, 1.1, 0.01);
  EXPECT_NEAR(lowest, -0.1, 0.01);
}

}  // namespace
