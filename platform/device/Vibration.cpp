#include "platform/device/Vibration.h"

#include "platform/core/Engine.h"
#include "platform/device/HapticDevice.h"

namespace engine {
namespace {

// About what a phone's default buzz feels like.
constexpr float kStrength = 0.75f;
constexpr int kMilliseconds = 400;

}  // namespace

void Vibration::Vibrate() {
  Engine::Current().System<HapticDevice>().Rumble(kStrength, kMilliseconds);
}

int Vibration::count() {
  return Engine::Current().System<HapticDevice>().rumbleCount();
}

}  // namespace engine
