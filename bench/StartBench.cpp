#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs a program to its end with standard input and output on /dev/null; the seconds it took,
// or a negative number when it could not run or failed.
double SecondsToRun(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", 0, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", 1, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", 1, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return -1.0;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Start to the first drawn frame and quit, whole processes timed from outside: the game's
// main scene through the headless driver (an empty script: it opens the window, builds the
// scene, draws and presents its first frame, and quits) against the bare SDL program
// (window, renderer, font, one text, present) run alongside it. Both draw with the dummy
// video driver and the software renderer, silent. The counters give each one's mean and
// `ratio`, the game's time over the bare program's.
void BM_StartToFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("WORDWHEEL_DATA_DIR", "/tmp/wordwheel-bench-start", 1);
  const std::vector<std::string> game{WORDWHEEL_DRIVER_PATH, "--size", "540x960"};
  const std::vector<std::string> bare{WORDWHEEL_BARE_START_PATH};
  double gameSeconds = 0.0;
  double bareSeconds = 0.0;
  for (auto _ : state) {
    const double ours = SecondsToRun(game);
    const double floor = SecondsToRun(bare);
    if (ours < 0.0 || floor < 0.0) {
      state.SkipWithError("a start program failed");
      return;
    }
    gameSeconds += ours;
    bareSeconds += floor;
    state.SetIterationTime(ours);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["game_ms"] = gameSeconds / runs * 1000.0;
  state.counters["bare_ms"] = bareSeconds / runs * 1000.0;
  state.counters["ratio"] = gameSeconds / bareSeconds;
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
