#include "Common/VibrateController.h"

#include "Data/SessionPref.h"
#include "Data/SettingType.h"
#include "platform/Application.h"
#include "platform/Vibration.h"
#include "platform/android/AndroidJavaClass.h"

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;

namespace {

// The class whose static field holds the activity the game runs in.
constexpr const char* kPlayerClass = "engine.Player";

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
  const auto milliseconds = static_cast<std::int64_t>(seconds * 1000.0f);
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
