#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "Scenes.h"
#include "platform/driver/HeadlessDriver.h"
#include "support/EventBusFixture.h"
#include "support/MemorySample.h"
#include "support/SoakPlayer.h"

namespace {

// Samples before this one may still grow: caches filled, the first skins and sounds loaded.
constexpr size_t kWarmUp = 2;
// Heap that may come and go between two samples (buffers that grow with the longest word,
// the log's, the saved file's) without counting as growth.
constexpr std::size_t kHeapSlack = 512 * 1024;

// An automatic player soaking the game's main scene. The window is a tenth of the default
// one in each direction, the same portrait shape, so the layout in canvas units is the same
// while the software renderer has almost nothing to fill.
//
// The short soak runs with the tests; the long one by hand, over the whole level file:
//   WORDWHEEL_SOAK_LEVELS=all build/sanitize/tests/wordwheel_tests --gtest_filter='Soak*'
// WORDWHEEL_SOAK_LEVELS takes a number of levels too, WORDWHEEL_SOAK_SEED another seed.
class SoakTest : public EventBusFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Open(54, 96)) << driver.error();
    RegisterScenes(engine());
    ASSERT_TRUE(driver.LoadScene("Main")) << driver.error();
  }

  static std::uint32_t Seed() {
    const char* seed = std::getenv("WORDWHEEL_SOAK_SEED");
    return seed != nullptr ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 1U;
  }

  // Every sample after the warm-up holds what the first of them held, give or take the
  // heap's slack.
  static void ExpectNoGrowth(const std::vector<MemorySample>& samples) {
    ASSERT_GT(samples.size(), kWarmUp);
    const MemorySample& first = samples[kWarmUp];
    for (size_t i = kWarmUp; i < samples.size(); ++i) {
      const MemorySample& sample = samples[i];
      EXPECT_EQ(sample.objects, first.objects) << "sample " << i << ": " << sample.ToString();
      EXPECT_EQ(sample.tweens, first.tweens) << "sample " << i << ": " << sample.ToString();
      EXPECT_EQ(sample.routines, first.routines) << "sample " << i << ": " << sample.ToString();
      EXPECT_EQ(sample.listeners, first.listeners) << "sample " << i << ": " << sample.ToString();
      EXPECT_LE(sample.heapBytes, first.heapBytes + kHeapSlack)
          << "sample " << i << ": " << sample.ToString();
    }
  }

  static void Report(const SoakPlayer::Figures& figures) {
    std::cout << "soaked " << figures.levels << " levels in " << figures.actions << " actions:";
    for (const auto& [action, count] : figures.byAction) {
      std::cout << " " << action << " " << count << ";";
    }
    std::cout << "\n";
    for (size_t i = 0; i < figures.afterLevel.size(); ++i) {
      std::cout << "  after " << i + 1 << ": " << figures.afterLevel[i].ToString() << "\n";
    }
  }

  engine::HeadlessDriver driver{engine()};
};

TEST_F(SoakTest, ReloadsAndSettingsLeaveNothingBehind) {
  SoakPlayer player(engine(), driver, log, Seed());

  player.ReloadRounds(6);

  Report(player.figures());
  ExpectNoGrowth(player.figures().afterLevel);
}

}  // namespace
