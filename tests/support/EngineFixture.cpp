/*
 * Gives each test a directory of its own under the system's temporary path and an engine that
 * keeps its data there, then steps that engine at a fixed rate. The path is chosen before the
 * engine is built, and teardown goes the other way round.
 */
#include "support/EngineFixture.h"

#include <atomic>
#include <string>
#include <cstdlib>
#include <unistd.h>

namespace {

std::filesystem::path FreshDirectory() {
  static std::atomic<int> counter{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  for (char& c : name) {
    if (c == '/') {
      c = '_';
    }
  }
  // The process id and the counter keep parallel runs and repeated tests apart; what an earlier
  // process with the same id left behind is removed.
  auto dir =
      std::filesystem::temp_directory_path() / ("wordwheel-test-" + std::to_string(::getpid()) +
                                                "-" + std::to_string(counter++) + "-" + name);
  std::filesystem::remove_all(dir);
  return dir;
}

}  // namespace

EngineFixture::EngineFixture() : dataDir_(FreshDirectory()) {
  // Headless and silent also when the test binary is run by hand, not only under ctest.
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Log::SetEchoToStderr(false);
  engine_ = std::make_unique<engine::Engine>(
      engine::EngineOptions{.appName = "wordwheel", .dataDirectory = dataDir_.string()});
}

EngineFixture::~EngineFixture() {
  // The engine goes first, so nothing it still writes while shutting down is left after the
  // removal. The error code form keeps this destructor from throwing.
  engine_.reset();
  std::error_code error;
  std::filesystem::remove_all(dataDir_, error);
}

void EngineFixture::Frames(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_->Step(kStep);
  }
}

void EngineFixture::Seconds(float seconds) {
  engine_->Advance(seconds, kStep);
}

void EngineFixture::LoadTestScene(std::function<void()> build) {
  engine_->RegisterScene("Test", std::move(build));
  engine_->LoadScene("Test");
}
