#pragma once

#include <cstdint>

#include "Common/Singleton.h"
#include "platform/device/android/AndroidJavaObject.h"

// Makes the device vibrate for a given time at a given strength: on Android through the
// system vibrator with a one-shot effect, elsewhere with the engine's default vibration, which
// has neither duration nor strength. Callers reach it through
// Singleton<VibrateController>::Instance(). Errors of the Android runtime are not caught here:
// they reach the caller after every handle obtained so far has been released.
class VibrateController : public Tovrin::Singleton<VibrateController> {
 public:
  // One vibration of `seconds` at `amplitude`, while the vibration switch is on.
  void VibrateForSeconds(float seconds, int amplitude);

 private:
  // android.os.VibrationEffect.createOneShot(milliseconds, amplitude); the class handle is
  // released before this returns.
  [[nodiscard]] engine::AndroidJavaObject CreateVibrationEffect(std::int64_t milliseconds,
                                                                int amplitude) const;
  // The current activity's "vibrator" system service; the activity's and its class's handles
  // are released before this returns.
  [[nodiscard]] engine::AndroidJavaObject GetVibrator() const;
};
