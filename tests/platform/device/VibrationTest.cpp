/*
 * Checks that each default vibration adds one to a count kept per engine and logs nothing.
 */
#include "platform/device/Vibration.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/EngineFixture.h"

using engine::Vibration;

namespace {

class VibrationTest : public EngineFixture {};

TEST_F(VibrationTest, EachDefaultVibrationIsCountedWithOrWithoutADevice) {
  EXPECT_EQ(Vibration::count(), 0);

  Vibration::Vibrate();
  Vibration::Vibrate();

  EXPECT_EQ(Vibration::count(), 2);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(VibrationTest, EveryEngineStartsCountingFromZero) {
  Vibration::Vibrate();
  {
    // The inner engine is the current one while it lives, so the static count reads its zero; its
    // destruction brings back the fixture's 1.
    engine::Engine other;
    EXPECT_EQ(Vibration::count(), 0);
  }

  EXPECT_EQ(Vibration::count(), 1);
}

}  // namespace
