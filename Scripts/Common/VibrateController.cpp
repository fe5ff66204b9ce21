#include "Common/VibrateController.h"

#include <cmath>
#include <limits>

#include "Data/SessionPref.h"
#include "Data/SettingType.h"
#include "platform/device/Application.h"
#include "platform/device/Vibration.h"
#include "platform/device/android/AndroidJavaClass.h"

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;

namespace {

// The class whose static field holds the activity the game runs in.
constexpr const char* kPlayerClass = "engine.Player";

// seconds x 1000, multiplied in single precision and cut toward zero. Past the 64-bit range,
// or for no number at all, the plain conversion would be undefined, so it stops at the
// range's ends and gives 0 for no number.
std::int64_t WholeMilliseconds(float seconds) {
  const float milliseconds = seconds * 1000.0f;
  if (std::isnan(milliseconds)) {
    return 0;
  }
  constexpr float kTwoToThe63 = 9223372036854775808.0f;
  if (milliseconds >= kTwoToThe63) {
    return std::numeric_limits<std::int64_t>::max();
  }
  if (milliseconds <= -kTwoToThe63) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return static_cast<std::int64_t>(milliseconds);
}

}  // namespace

void VibrateController::VibrateForSeconds(float seconds, int amplitude) {
  // The game's rule: the vibration switch of the settings silences every vibration.
  if (!SessionPref::GetSettingType(SettingType::Vibration)) {
    return;
  }
  if (engine::Application::platform() != engine::RuntimePlatform::Android) {
    engine::Vibration::Vibrate();
    return;
  }
  const std::int64_t milliseconds = WholeMilliseconds(seconds);
  // Declared in this order, the vibrator is released first, then the effect.
  AndroidJavaObject effect = CreateVibrationEffect(milliseconds, amplitude);
  AndroidJavaObject vibrator = GetVibrator();
  vibrator.Call("vibrate", effect);
}

AndroidJavaObject VibrateController::CreateVibrationEffect(std::int64_t milliseconds,
                                                           int amplitude) const {
  AndroidJavaClass effects("android.os.VibrationEffect");
  return effects.CallStatic<AndroidJavaObject>("createOneShot", milliseconds, amplitude);
}

AndroidJavaObject VibrateController::GetVibrator() const {
  AndroidJavaClass player(kPlayerClass);
  AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
  return activity.Call<AndroidJavaObject>("getSystemService", "vibrator");
}
