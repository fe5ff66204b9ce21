#pragma once

#include "platform/core/EngineSystem.h"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): SDL's own name for it

namespace engine {

// The first haptic device SDL finds (a phone's motor, a gamepad's rumble), opened on first
// use and closed when the engine ends. Without one, rumbling does nothing.
class HapticDevice : public EngineSystem {
 public:
  HapticDevice() = default;
  ~HapticDevice() override;
  HapticDevice(const HapticDevice&) = delete;
  HapticDevice& operator=(const HapticDevice&) = delete;

  // Rumbles at `strength` (0..1) for `milliseconds`; nothing without a device.
  void Rumble(float strength, int milliseconds);
  // Rumbles asked for, with or without a device.
  [[nodiscard]] int rumbleCount() const { return rumbleCount_; }
  // Whether a device that can rumble was found (looks for one on first use).
  [[nodiscard]] bool hasDevice();

 private:
  void Open();

  bool opened_ = false;
  bool subsystemStarted_ = false;
  _SDL_Haptic* haptic_ = nullptr;
  int rumbleCount_ = 0;
};

}  // namespace engine
