#include "platform/device/HapticDevice.h"

#include <SDL.h>

namespace engine {

HapticDevice::~HapticDevice() {
  if (haptic_ != nullptr) {
    SDL_HapticClose(haptic_);
  }
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
}

void HapticDevice::Rumble(float strength, int milliseconds) {
  ++rumbleCount_;
  if (!hasDevice()) {
    return;
  }
  SDL_HapticRumblePlay(haptic_, strength, static_cast<Uint32>(milliseconds));
}

bool HapticDevice::hasDevice() {
  Open();
  return haptic_ != nullptr;
}

void HapticDevice::Open() {
  if (opened_) {
    return;
  }
  opened_ = true;
  subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (!subsystemStarted_ || SDL_NumHaptics() < 1) {
    return;
  }
  haptic_ = SDL_HapticOpen(0);
  if (haptic_ != nullptr && SDL_HapticRumbleInit(haptic_) != 0) {
    // It exists but cannot rumble: treat it as absent.
    SDL_HapticClose(haptic_);
    haptic_ = nullptr;
  }
}

}  // namespace engine
