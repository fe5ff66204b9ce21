#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "Data/SessionPref.h"
#include "GamePlay/LevelDataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAsset.h"

// The saved state and the level file against what they cannot beat: a save against a raw
// durable write of the same bytes, the level parse against nlohmann's own parse of the same
// text. Each benchmark times the two in turn in the same loop and reports the ratio.

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// What a durable replace of a file cannot do without: write a temporary file, flush it to
// the disk, rename it over the old one; with `syncDirectory`, flush the rename too.
void RawDurableWrite(const std::filesystem::path& file, const std::string& bytes,
                     bool syncDirectory) {
  const std::string temporary = file.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
  ::fsync(fd);
  ::close(fd);
  std::rename(temporary.c_str(), file.c_str());
  if (syncDirectory) {
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
  }
}

std::filesystem::path FreshDirectory(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// One change of the saved state (the coin total: both records saved) against a raw durable
// write of the bytes that change leaves in the store's file. Durable means that a power cut
// right after the write returns keeps the new bytes, which takes the flush of the directory
// too: `ratio` is the save over that write. Without the directory flush the raw write costs
// one journal commit less on most file systems, at the price of losing the newest save to a
// power cut; `ratio_without_dir_flush` shows that for comparison.
void BM_SaveAgainstRawDurableWrite(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  const auto dir = FreshDirectory("wordwheel-bench-save");
  engine::Engine engine({.appName = "wordwheel-bench", .dataDirectory = (dir / "game").string()});
  SessionPref::ReadData();
  SessionPref::SetCoinRemaining(1);
  const std::string bytes = [&] {
    std::FILE* file = std::fopen(engine.Store().filePath().c_str(), "rb");
    std::string text(8192, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return text;
  }();
  std::filesystem::create_directories(dir / "raw");
  const auto raw = dir / "raw" / "prefs.json";
  double save = 0;
  double rawWrite = 0;
  double rawWriteAndDirectory = 0;
  int coins = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    SessionPref::SetCoinRemaining(++coins % 1000);
    save += SecondsSince(start);
    start = Clock::now();
    RawDurableWrite(raw, bytes, false);
    rawWrite += SecondsSince(start);
    start = Clock::now();
    RawDurableWrite(raw, bytes, true);
    rawWriteAndDirectory += SecondsSince(start);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["save_us"] = save / n * 1e6;
  state.counters["raw_us"] = rawWriteAndDirectory / n * 1e6;
  state.counters["raw_without_dir_flush_us"] = rawWrite / n * 1e6;
  state.counters["ratio"] = save / rawWriteAndDirectory;
  state.counters["ratio_without_dir_flush"] = save / rawWrite;
  state.SetLabel("target: ratio <= 1.3");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAgainstRawDurableWrite)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The shipped level file parsed into the level records against nlohmann's parse of the same
// text into its own tree.
void BM_LevelParseAgainstNlohmann(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  const auto file = engine::TextAsset::Load(WORDWHEEL_ASSETS_DIR "/levels.json");
  double ours = 0;
  double floor = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    std::vector<LevelData> levels = LevelDataManager::ReadLevels(*file);
    benchmark::DoNotOptimize(levels.data());
    ours += SecondsSince(start);
    start = Clock::now();
    nlohmann::json tree = nlohmann::json::parse(file->text());
    benchmark::DoNotOptimize(tree.size());
    floor += SecondsSince(start);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_us"] = ours / n * 1e6;
  state.counters["nlohmann_us"] = floor / n * 1e6;
  state.counters["ratio"] = ours / floor;
  state.SetLabel("target: ratio <= 1.1");
}
BENCHMARK(BM_LevelParseAgainstNlohmann)->Unit(benchmark::kMicrosecond);

}  // namespace
