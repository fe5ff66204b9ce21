/*
 * Runs the game's driver program as a separate process against a damaged prefs.json or an unusable
 * data directory, and judges it by exit status, printed errors and the files left behind. A case
 * lays out its bad start under the test's own directory, and Start then writes a small input
 * script, runs the driver through the shell and collects its output. Where saving is possible the
 * game is started twice: the first run logs one error and recovers, the second must log none. The
 * tests are compiled only when WORDWHEEL_DRIVER_PATH is defined.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using ::testing::HasSubstr;

namespace {

#ifdef WORDWHEEL_DRIVER_PATH

// The game's own save after a few changes: the file a bad one stands in for.
const std::string kGoodSave =
    R"({"ACCOUNT_DATA_KEY":"{\"IsOnMusic\":true,\"IsOnSound\":false,\"IsOnVibration\":true,)"
    R"(\"IsFirstOpenGame\":true}","GAMEPLAY_DATA_KEY":"{\"CurrentLevel\":4,\"HintRemaining\":3,)"
    R"(\"maxLevelHasPassed\":4,\"appVersion\":\"0.1.0\",\"CoinRemaining\":500,)"
    R"(\"skinID\":2,\"lstSkinsBought\":[0,2]}"})";

// The temporary stream is closed at the end of the statement, so the text is in the file before
// the driver is started. Binary mode keeps the bytes as given.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What is in the way at start, and what the game must make of it.
struct BadStart {
  std::string name;
  // Lays the bad file out under `base` and returns the data directory to start the game in.
  std::function<std::filesystem::path(const std::filesystem::path& base)> make;
  std::string error;      // a piece of the one error line
  // When false, the test ends after the first run, since there is no saved file to look at.
  bool savesWork = true;  // whether the data directory takes a save afterwards
};

// GoogleTest finds this by argument-dependent lookup and shows the case by name instead of dumping
// its bytes.
void PrintTo(const BadStart& c, std::ostream* out) {
  *out << c.name;
}

// A data directory holding `save` as its prefs.json.
std::function<std::filesystem::path(const std::filesystem::path&)> Holding(std::string save) {
  // Captures the text by value because the returned function runs long after the parameter is
  // gone.
  return [save](const std::filesystem::path& base) {
    const auto dir = base / "data";
    std::filesystem::create_directories(dir);
    Write(dir / "prefs.json", save);
    return dir;
  };
}

// A data directory whose prefs.json is `count` times `c`, made only when the case runs.
std::function<std::filesystem::path(const std::filesystem::path&)> Filled(size_t count, char c) {
  return [count, c](const std::filesystem::path& base) {
    return Holding(std::string(count, c))(base);
  };
}

std::string TruncatedAt(unsigned seed) {
  std::mt19937 random(seed);
  // The length is drawn from 0 to one less than the full size, so at least the closing brace is
  // missing and the result can never be valid JSON. The fixed seed repeats the same cut on each
  // run.
  return kGoodSave.substr(0,
                          std::uniform_int_distribution<size_t>(0, kGoodSave.size() - 1)(random));
}

std::string Garbage() {
  std::mt19937 random(7);
  std::string bytes(4096, '\0');
  for (char& c : bytes) {
    c = static_cast<char>(random());
  }
  return bytes;
}

// Runs the game's scene headless on `dataDir`: past the loading screen, then the settings
// panel's music switch, which saves.
class StartUpBadFilesTest : public EngineFixture, public ::testing::WithParamInterface<BadStart> {
 protected:
  struct Run {
    // Stays -1 unless the driver exits by itself, so a crash cannot pass for success.
    int status = -1;
    std::vector<std::string> errors;
    std::string output;
  };

  Run Start(const std::filesystem::path& dir) {
    // The script goes beside the tested directory, not into it, because that one may be missing or
    // closed to writing.
    const auto script = dataDir() / "script.txt";
    Write(script, "seconds 4\nclick SettingButton\nseconds 1\nclick MusicButton\nframes 5\n");
    // The dummy drivers let SDL run without a screen or sound device. The time limit turns a hang
    // into a nonzero status, and 2>&1 brings error output into the pipe. Paths stand in single
    // quotes, so they must not contain one.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy WORDWHEEL_DATA_DIR='" +
                                dir.string() + "' timeout 120 '" WORDWHEEL_DRIVER_PATH "' '" +
                                script.string() + "' 2>&1";
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) {
      run.output += buffer;
      if (std::string(buffer).starts_with("error: ")) {
        run.errors.emplace_back(buffer);
      }
    }
    const int raw = pipe != nullptr ? pclose(pipe) : -1;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
  }
};

TEST_P(StartUpBadFilesTest, TheGameStartsLogsOneClearErrorKeepsTheBadSaveAsideAndPlaysOn) {
  std::filesystem::create_directories(dataDir());
  const std::filesystem::path dir = GetParam().make(dataDir());

  const Run first = Start(dir);

  EXPECT_EQ(first.status, 0) << first.output;
  ASSERT_EQ(first.errors.size(), 1u) << first.output;
  EXPECT_THAT(first.errors[0], HasSubstr(GetParam().error));
  if (!GetParam().savesWork) {
    return;
  }
  // Played on from the defaults: the switch the script pressed is saved.
  EXPECT_THAT(Read(dir / "prefs.json"), HasSubstr(R"(\"IsOnMusic\":false)"));
  // A bad save can be kept in two ways: the whole file renamed to prefs.json.corrupt-…, or a
  // single bad entry stored under a .corrupt key inside the new prefs.json. Either one counts.
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    keptAside = keptAside || entry.path().filename().string().starts_with("prefs.json.corrupt-");
  }
  keptAside = keptAside || Read(dir / "prefs.json").find(".corrupt") != std::string::npos;
  EXPECT_TRUE(keptAside) << "nothing of the bad save was kept";
  // Starting again in the same directory shows that the first run left a file that loads without
  // complaint.
  const Run second = Start(dir);
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_TRUE(second.errors.empty()) << second.output;
}

// The large files are 50 << 20 = 52428800 spaces, to pass the size limit, and 1 << 20 = 1048576
// opening brackets, far beyond the 64 levels allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpBadFilesTest,
    ::testing::Values(
        BadStart{"TruncatedEarly", Holding(TruncatedAt(1)), "it is not JSON"},
        BadStart{"TruncatedLate", Holding(TruncatedAt(2)), "it is not JSON"},
        BadStart{"TruncatedElsewhere", Holding(TruncatedAt(3)), "it is not JSON"},
        BadStart{"BinaryGarbage", Holding(Garbage()), "it is not JSON"},
        BadStart{"NotAStringInTheStore", Holding(R"({"GAMEPLAY_DATA_KEY":5})"), "is not a string"},
        BadStart{
            "WrongTypeInTheRecord",
            Holding(
                R"({"ACCOUNT_DATA_KEY":"{}","GAMEPLAY_DATA_KEY":"{\"CoinRemaining\":\"lots\"}"})"),
            R"(at "CoinRemaining": expected a 32-bit integer, found a string)"},
        BadStart{"FiftyMegabytes", Filled(50 << 20, ' '), "it is larger than"},
        BadStart{"DeepNesting", Filled(1 << 20, '['), "nested deeper than 64"},
        BadStart{"DirectoryInPlace",
                 [](const auto& base) {
                   std::filesystem::create_directories(base / "data" / "prefs.json");
                   return base / "data";
                 },
                 "it is a directory, not a regular file"},
        BadStart{"FifoInPlace",
                 [](const auto& base) {
                   // Opening a FIFO for reading normally blocks until a writer appears, so a game
                   // that did not look at the file type first would hang here until the time
                   // limit.
                   std::filesystem::create_directories(base / "data");
                   ::mkfifo((base / "data" / "prefs.json").c_str(), 0600);
                   return base / "data";
                 },
                 "it is a FIFO, not a regular file"},
        BadStart{"ParentCannotBeWritten",
                 [](const auto& base) {
                   // A path below a regular file cannot be created, whatever the user's rights.
                   Write(base / "file", "a file where a directory should be");
                   return base / "file" / "wordwheel";
                 },
                 "cannot write", false}),
    [](const auto& info) { return info.param.name; });

// Makes a directory read-only for root too (the immutable attribute) while it lives.
class Immutable {
 public:
  // The command fails where the user or the file system does not permit the attribute. set() then
  // returns false and the test is skipped.
  explicit Immutable(const std::filesystem::path& dir)
      : dir_(dir),
        set_(std::system(("chattr +i '" + dir.string() + "' 2>/dev/null").c_str()) == 0) {}
  // The attribute has to be lifted again, since the directory's contents cannot be deleted while
  // it is set.
  ~Immutable() {
    if (set_) {
      std::system(("chattr -i '" + dir_.string() + "'").c_str());
    }
  }
  // A copy would lift the attribute when destroyed, while the original still relies on it.
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;
  [[nodiscard]] bool set() const { return set_; }

 private:
  std::filesystem::path dir_;
  bool set_;
};

using StartUpReadOnlyTest = StartUpBadFilesTest;

TEST_F(StartUpReadOnlyTest, AReadOnlyDataDirectoryKeepsTheSaveAndPlaysOnWithOneError) {
  // The save itself is good, so the one error expected below can only come from the failed write.
  const auto dir = Holding(kGoodSave)(dataDir());
  Immutable readOnly(dir);
  if (!readOnly.set()) {
    GTEST_SKIP() << "chattr +i is not allowed here";
  }

  const Run run = Start(dir);

  EXPECT_EQ(run.status, 0) << run.output;
  ASSERT_EQ(run.errors.size(), 1u) << run.output;
  EXPECT_THAT(run.errors[0], HasSubstr("cannot write"));
  EXPECT_EQ(Read(dir / "prefs.json"), kGoodSave);
}

#endif

}  // namespace
