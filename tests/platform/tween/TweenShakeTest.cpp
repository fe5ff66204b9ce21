/*
 * Checks shaking, whose path is random, by properties that hold for any path. Parameterized cases
 * look at the position after every frame: it must stay within the strength, leave z alone and end
 * exactly at the start. Two further tests fix the direction of the swing and the moment at which
 * the centre is taken.
 */
#include "platform/tween/TweenShakeTrack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/tween/ShakeOptions.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "support/TweenFixture.h"

using engine::ShakeOptions;
using engine::Tween;
using engine::Vector3;

namespace {

struct ShakeCase {
  const char* name;
  // Options not named in a case keep the defaults of ShakeOptions.
  ShakeOptions options;
};

const ShakeCase kShakes[] = {
    {"MissedWord",
     {.strength = 0.5f,
      .vibrato = 30,
      .randomness = 90.0f,
      .fadeOut = true,
      .fullRandomness = true}},
    {"Even", {.strength = 2.0f, .vibrato = 10, .randomness = 45.0f}},
    {"SteadyStrength", {.strength = 1.0f, .vibrato = 20, .fadeOut = false}},
    {"AnyDirection", {.strength = 1.0f, .vibrato = 20, .randomness = 180.0f}},
    {"Snapped", {.strength = 3.0f, .vibrato = 12, .snapping = true}},
};

class ShakeWithOptions : public TweenFixture, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeWithOptions, StaysWithinItsStrengthAndEndsExactlyWhereItStarted) {
  const ShakeOptions& options = GetParam().options;
  auto& strip = Make("Strip").transform();
  const Vector3 start{1.5f, -2.25f, 0.5f};
  strip.SetLocalPosition(start);
  bool completed = false;
  Tween::Shake(strip, 0.5f, options).OnComplete([&] { completed = true; });

  float farthest = 0.0f;
  StepUntil(
      [&] {
        const Vector3 offset = strip.localPosition() - start;
        farthest = std::max(farthest, offset.xy().Length());
        EXPECT_EQ(strip.localPosition().z, start.z);
        if (options.snapping) {
          // The offset is whole, not the position: the start of 1.5 keeps its fraction.
          EXPECT_EQ(offset.x, std::round(offset.x));
          EXPECT_EQ(offset.y, std::round(offset.y));
        }
        return completed;
      },
      kStep);

  EXPECT_GT(farthest, 0.0f);
  // Snapping may round a point a little past the strength.
  EXPECT_LE(farthest, options.strength * (options.snapping ? 1.5f : 1.0f) + 1e-4f);
  EXPECT_EQ(strip.localPosition(), start);
}

INSTANTIATE_TEST_SUITE_P(Options, ShakeWithOptions, ::testing::ValuesIn(kShakes),
                         [](const auto& info) { return std::string(info.param.name); });

using TweenShakeTest = TweenFixture;

TEST_F(TweenShakeTest, WithoutRandomnessSwingsToAndFroOnOneLine) {
  auto& target = Make().transform();
  Tween::Shake(target, 1.0f, {.strength = 1.0f, .vibrato = 10, .randomness = 0.0f})
      .SetEase(engine::Ease::Linear);

  Seconds(0.1f);
  const Vector3 first = target.localPosition();
  for (int i = 0; i < 50; ++i) {
    Frames(1);
    const Vector3 p = target.localPosition();
    // The cross product of two offsets is zero when both lie on one line through the start,
    // whichever side they are on.
    ASSERT_NEAR(first.x * p.y - first.y * p.x, 0.0f, 1e-4f);
  }
}

TEST_F(TweenShakeTest, ShakesAroundThePositionWhenItStarts) {
  auto& target = Make().transform();
  Tween::Shake(target, 0.5f, {.strength = 0.1f});
  // Moved after the shake is created but before its first frame, so the centre must be this new
  // position and not the one at creation.
  target.SetLocalPosition({10.0f, 10.0f, 0.0f});

  Seconds(0.25f);
  const Vector3 offset = target.localPosition() - Vector3{10.0f, 10.0f, 0.0f};
  Seconds(0.5f);

  EXPECT_LE(offset.xy().Length(), 0.1f + 1e-4f);
  EXPECT_EQ(target.localPosition(), Vector3(10.0f, 10.0f, 0.0f));
}

}  // namespace
