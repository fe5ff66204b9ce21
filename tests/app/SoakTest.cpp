#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "Data/SessionPref.h"
#include "Scenes.h"
#include "platform/driver/HeadlessDriver.h"
#include "support/EventBusFixture.h"
#include "support/MemorySample.h"
#include "support/SoakPlayer.h"

namespace {

// Levels of the short soak, which runs with the tests.
constexpr int kShortSoak = 4;

// Samples before this one may still differ: sounds that played at once, panels first shown.
constexpr size_t kWarmUp = 2;
// The heap takes longer to settle: pictures and fonts are made the first time a panel, a
// skin or a text size is drawn. Runs with fewer samples report it without judging it.
constexpr size_t kHeapWarmUp = 10;
// The sound manager keeps a source for each sound that played at once with others; when a
// sound has finished depends on the audio device's clock.
constexpr int kMostAudioSources = 32;
// Heap that may come and go between two samples (buffers that grow with the longest word,
// the log's, the saved file's) without counting as growth.
constexpr std::size_t kHeapSlack = 512 * 1024;

// An automatic player soaking the game's main scene. The window is a tenth of the default
// one in each direction, the same portrait shape, so the layout in canvas units is the same
// while the software renderer has almost nothing to fill.
//
// The short soak runs with the tests; the long one by hand, over the whole level file:
//   WORDWHEEL_SOAK_LEVELS=all build/sanitize/tests/wordwheel_tests --gtest_filter='Soak*'
// WORDWHEEL_SOAK_LEVELS takes a number of levels too, WORDWHEEL_SOAK_SEED another seed, and
// WORDWHEEL_SOAK_FROM the index of the level to start from, so that several runs can share
// the file.
class SoakTest : public EventBusFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Open(54, 96)) << driver.error();
    RegisterScenes(engine());
    ASSERT_TRUE(driver.LoadScene("Main")) << driver.error();
  }

  static int LevelsToSoak(int all) {
    const char* levels = std::getenv("WORDWHEEL_SOAK_LEVELS");
    if (levels == nullptr) {
      return kShortSoak;
    }
    return std::string(levels) == "all" ? all : std::atoi(levels);
  }

  static std::uint32_t Seed() { return Setting("WORDWHEEL_SOAK_SEED", 1); }
  static int FirstLevel() { return static_cast<int>(Setting("WORDWHEEL_SOAK_FROM", 0)); }

  static std::uint32_t Setting(const char* name, std::uint32_t otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10))
                            : otherwise;
  }

  // Every sample after the warm-up holds what the first of them held; the heap, past its
  // longer warm-up, may grow by its slack and by what a skin shown for the first time takes.
  static void ExpectNoGrowth(const std::vector<SoakPlayer::Sample>& samples) {
    ASSERT_GT(samples.size(), kWarmUp);
    const MemorySample& first = samples[kWarmUp].memory;
    for (size_t i = kWarmUp; i < samples.size(); ++i) {
      const MemorySample& sample = samples[i].memory;
      const std::string at =
          "after " + std::to_string(samples[i].levelsWon) + " levels: " + sample.ToString();
      EXPECT_EQ(sample.objects, first.objects) << at;
      EXPECT_LE(sample.audioSources, kMostAudioSources) << at;
      EXPECT_EQ(sample.tweens, first.tweens) << at;
      EXPECT_EQ(sample.routines, first.routines) << at;
      EXPECT_EQ(sample.listeners, first.listeners) << at;
    }
    std::set<int> skins;
    std::size_t heapAllowed = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      const MemorySample& sample = samples[i].memory;
      const bool newSkin = skins.insert(samples[i].skin).second;
      if (i == kHeapWarmUp) {
        heapAllowed = sample.heapBytes + kHeapSlack;
      } else if (i > kHeapWarmUp && newSkin) {
        heapAllowed +=
            sample.heapBytes - std::min(sample.heapBytes, samples[i - 1].memory.heapBytes);
      }
      if (i > kHeapWarmUp) {
        EXPECT_LE(sample.heapBytes, heapAllowed)
            << "after " << samples[i].levelsWon << " levels: " << sample.ToString();
      }
    }
  }

  static void Report(const SoakPlayer::Figures& figures) {
    std::cout << "soaked " << figures.levels << " levels in " << figures.actions << " actions:";
    for (const auto& [action, count] : figures.byAction) {
      std::cout << " " << action << " " << count << ";";
    }
    std::cout << " rewards saved before a reload kept their level " << figures.paidLevelsKept
              << " times; shop opened during the reward " << figures.shopsDuringReward
              << " times\n";
    for (size_t i = 0; i < figures.afterLevel.size(); ++i) {
      std::cout << "  after " << figures.afterLevel[i].levelsWon << ": "
                << figures.afterLevel[i].memory.ToString() << ", skin "
                << figures.afterLevel[i].skin << "\n";
    }
  }

  engine::HeadlessDriver driver{engine()};
};

TEST_F(SoakTest, PlaysLevelsWithMischiefKeepingCoinsLogAndMemoryClean) {
  SoakPlayer player(engine(), driver, log, Seed());
  SessionPref::SetCurrentLevel(FirstLevel());
  ASSERT_TRUE(driver.LoadScene("Main")) << driver.error();  // the loader reads it at start

  player.PlayLevels(LevelsToSoak(player.LevelCount()));

  Report(player.figures());
  ExpectNoGrowth(player.figures().afterLevel);
}

TEST_F(SoakTest, ReloadsAndSettingsLeaveNothingBehind) {
  SoakPlayer player(engine(), driver, log, Seed());

  player.ReloadRounds(6);

  Report(player.figures());
  ExpectNoGrowth(player.figures().afterLevel);
}

}  // namespace
