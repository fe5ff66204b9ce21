#pragma once

#include <cstdint>

namespace engine {

// The running engine's clock, for game code.
class Time {
 public:
  // Scaled seconds of the current frame.
  static float deltaTime();
  static float unscaledDeltaTime();
  // Scaled seconds since the engine started.
  static double time();
  static double unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::uint64_t frameCount();
};

}  // namespace engine
