#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "Data/DataConstance.h"
#include "Data/GamePlayData.h"
#include "Data/SessionPref.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"
#include "support/EngineFixture.h"

extern char** environ;

using engine::LogLevel;
using ::testing::ElementsAre;

namespace {

// A run of the saving program, its output read step by step.
class SaveLoop {
 public:
  explicit SaveLoop(const std::filesystem::path& dataDir) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const std::string program = WORDWHEEL_SAVE_LOOP_PATH;
    const std::string dir = dataDir.string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(dir.c_str()), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    output_ = out[0];
  }
  ~SaveLoop() {
    Kill();
    ::close(output_);
  }
  SaveLoop(const SaveLoop&) = delete;
  SaveLoop& operator=(const SaveLoop&) = delete;

  // Reads the output until `steps` more steps are acknowledged; the last one acknowledged,
  // or -1 when the program stopped or went quiet.
  int WaitForSteps(int steps) {
    for (int seen = 0; seen < steps;) {
      pollfd ready{output_, POLLIN, 0};
      char buffer[256];
      ssize_t got = 0;
      if (::poll(&ready, 1, 20'000) != 1 || (got = ::read(output_, buffer, sizeof buffer)) <= 0) {
        return -1;
      }
      for (ssize_t i = 0; i < got; ++i) {
        if (buffer[i] == '\n') {
          last_ = std::atoi(line_.c_str());
          line_.clear();
          ++seen;
        } else {
          line_.push_back(buffer[i]);
        }
      }
    }
    return last_;
  }

  // kill -9, wherever it is in its saves.
  void Kill() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }

  [[nodiscard]] bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string line_;
  int last_ = -1;
};

// How many kills the test survives; WORDWHEEL_HARD_KILLS asks for more (a long run).
int Kills() {
  const char* asked = std::getenv("WORDWHEEL_HARD_KILLS");
  return asked != nullptr ? std::atoi(asked) : 25;
}

using SessionPrefHardKillTest = EngineFixture;

TEST_F(SessionPrefHardKillTest, EveryKillDuringSavesLeavesAWholeStateWithEveryAcknowledgedSave) {
  std::mt19937 random(20261230);
  std::uniform_int_distribution<int> stepsBeforeKill(1, 6);
  const auto temporary = dataDir() / "prefs.json.tmp";
  int acknowledged = 0;
  int kills = 0;
  int cutShort = 0;  // kills that left a half-written temporary file
  for (; kills < Kills(); ++kills) {
    SaveLoop game(dataDir());
    ASSERT_TRUE(game.started());
    const int last = game.WaitForSteps(stepsBeforeKill(random));
    ASSERT_GT(last, acknowledged) << "the game stopped saving after kill " << kills;
    acknowledged = last;
    game.Kill();

    // The next start: a whole state, nothing acknowledged lost, no temporary file left, and
    // nothing to complain about.
    engine::LogCapture restart;
    engine::Engine next({.appName = "wordwheel", .dataDirectory = dataDir().string()});
    cutShort += std::filesystem::exists(temporary) ? 1 : 0;
    SessionPref::ReadData();
    EXPECT_FALSE(std::filesystem::exists(temporary)) << "after kill " << kills;
    EXPECT_THAT(restart.Texts(LogLevel::Error), ElementsAre()) << "after kill " << kills;
    EXPECT_THAT(restart.Texts(LogLevel::Warning), ElementsAre()) << "after kill " << kills;
    const int coins = SessionPref::CoinRemaining();
    const int level = SessionPref::GetCurrentLevel();
    ASSERT_GE(coins, acknowledged) << "after kill " << kills;
    ASSERT_LE(coins, acknowledged + 1) << "after kill " << kills;
    // Within a step the coin total is saved before the level.
    ASSERT_TRUE(level == coins || level == coins - 1) << coins << " coins, level " << level;
    ::SettingData settings;
    EXPECT_TRUE(engine::Json::Read(
        engine::Preferences::GetString(DataConstance::ACCOUNT_DRAW_DATA_KEY), settings));
    acknowledged = coins - 1;
  }
  ::testing::Test::RecordProperty("kills", kills);
  ::testing::Test::RecordProperty("writesCutShort", cutShort);
  std::printf("%d kills survived, %d of them in the middle of a write\n", kills, cutShort);
}

}  // namespace
