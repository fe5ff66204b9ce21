#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

// A fresh engine per test, with its own empty data directory and the log captured. Frames
// are stepped at a fixed 1/60 s.
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  EngineFixture();
  ~EngineFixture() override;

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return engine_->ActiveScene(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // Runs frames of kStep; `frames` of them, or enough to cover `seconds`.
  void Frames(int frames);
  void Seconds(float seconds);

  // Loads a scene built by `build` under the name "Test".
  void LoadTestScene(std::function<void()> build);

  engine::LogCapture log;

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Engine> engine_;
};
