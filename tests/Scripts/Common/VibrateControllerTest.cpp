/*
 * Checks what VibrateController does with a duration in seconds and an amplitude, on Android and
 * elsewhere. On Android the call goes through the Java bridge, whose recorder keeps a journal of
 * each class, call and release, and the tests compare that journal entry by entry. On the default
 * test platform the call becomes a plain vibration that Vibration::count() tallies, so each test
 * can also show that the other path stayed idle. The vibration switch in SessionPref comes before
 * both paths.
 */
#include "Common/VibrateController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Data/SessionPref.h"
#include "Data/SettingType.h"
#include "platform/device/Application.h"
#include "platform/core/GameObject.h"
#include "platform/device/Vibration.h"
#include "platform/device/android/AndroidBridgeRecorder.h"
#include "platform/device/android/AndroidJavaException.h"
#include "support/EngineFixture.h"

using engine::AndroidBridgeRecorder;
using engine::AndroidJavaException;
using engine::RuntimePlatform;
using engine::Vibration;

namespace {

using Journal = std::vector<std::string>;

// The journal of one vibration of `milliseconds` at `amplitude` on Android.
Journal OneShot(const std::string& milliseconds, const std::string& amplitude) {
  // The order matters as much as the entries. The effect is created first and its handle released
  // last, since vibrate still needs it; the activity and player class are released as soon as the
  // vibrator has been fetched.
  return {
      "class android.os.VibrationEffect",
      "static android.os.VibrationEffect.createOneShot(" + milliseconds + ", " + amplitude + ")",
      "release android.os.VibrationEffect",
      "class engine.Player",
      "static field engine.Player.currentActivity",
      "call activity.getSystemService(\"vibrator\")",
      "release activity",
      "release engine.Player",
      "call vibrator.vibrate(effect)",
      "release vibrator",
      "release effect"};
}

class VibrateControllerTest : public EngineFixture {
 protected:
  // The platform is left at its default here; a test for Android sets it before it calls the
  // controller.
  VibrateControllerTest() {
    SessionPref::ReadData();
    LoadTestScene([this] {
      controller = &engine::GameObject::Create("Vibrate").AddComponent<VibrateController>();
    });
  }

  static const Journal& Bridge() { return AndroidBridgeRecorder::Current().journal(); }

  VibrateController* controller = nullptr;
};

// The expected milliseconds are text, as in the journal, so the ends of the 64-bit range compare
// exactly.
struct DurationCase {
  std::string name;
  float seconds;
  int amplitude;
  std::string milliseconds;
};

class VibrateControllerDurationTest : public VibrateControllerTest,
                                      public ::testing::WithParamInterface<DurationCase> {};

TEST_P(VibrateControllerDurationTest, OnAndroidOneOneShotEffectIsVibratedAndEveryHandleReleased) {
  const DurationCase& c = GetParam();
  engine::Application::SetPlatform(RuntimePlatform::Android);

  controller->VibrateForSeconds(c.seconds, c.amplitude);

  EXPECT_EQ(Bridge(), OneShot(c.milliseconds, std::to_string(c.amplitude)));
  // The Android path replaces the default vibration and does not add to it.
  EXPECT_EQ(Vibration::count(), 0);
  EXPECT_TRUE(log.Lines().empty());
}

// Seconds become whole milliseconds with the fraction cut toward zero: 0.0015 is 1.5 ms and gives
// 1, -0.0015 gives -1. Not-a-number gives 0, and 1e30 either way stops at the end of the signed
// 64-bit range. The amplitude is passed on as it is, even 1000.
INSTANTIATE_TEST_SUITE_P(
    Durations, VibrateControllerDurationTest,
    ::testing::Values(DurationCase{"WordChecked", 0.2f, 200, "200"},
                      DurationCase{"WordMissed", 0.5f, 50, "500"},
                      DurationCase{"FractionCutDown", 0.0015f, 200, "1"},
                      DurationCase{"AmplitudePassedUnchecked", 0.2f, 1000, "200"},
                      DurationCase{"NegativeCutTowardZero", -0.0015f, 200, "-1"},
                      DurationCase{"NotANumberGivesZero", std::nanf(""), 200, "0"},
                      DurationCase{"PastTheRangeStopsAtItsTop", 1e30f, 200, "9223372036854775807"},
                      DurationCase{"PastTheRangeStopsAtItsBottom", -1e30f, 200,
                                   "-9223372036854775808"}),
    [](const auto& info) { return info.param.name; });

// The bridge member that fails and the journal expected up to the last release. The member also
// names the test case, so it must be unique and a plain identifier.
struct FailureCase {
  std::string member;
  Journal journal;
};

class VibrateControllerFailureTest : public VibrateControllerTest,
                                     public ::testing::WithParamInterface<FailureCase> {};

TEST_P(VibrateControllerFailureTest, AnAndroidErrorReachesTheCallerAfterTheHandlesAreReleased) {
  const FailureCase& c = GetParam();
  engine::Application::SetPlatform(RuntimePlatform::Android);
  AndroidBridgeRecorder::Current().FailOn(c.member);

  // The exception is not swallowed or logged by the controller; the journal below shows that the
  // handles were released on the way out.
  EXPECT_THROW(controller->VibrateForSeconds(0.2f, 200), AndroidJavaException);

  EXPECT_EQ(Bridge(), c.journal);
  EXPECT_TRUE(log.Lines().empty());
}

// What is released depends on how far the call got. A failed createOneShot leaves only its class
// to release. A failed getSystemService yields no vibrator, but the effect made earlier must still
// go. A failed vibrate is journalled like a successful one, so the whole sequence is expected.
INSTANTIATE_TEST_SUITE_P(
    Members, VibrateControllerFailureTest,
    ::testing::Values(FailureCase{"createOneShot",
                                  {"class android.os.VibrationEffect",
                                   "static android.os.VibrationEffect.createOneShot(200, 200)",
                                   "release android.os.VibrationEffect"}},
                      FailureCase{"getSystemService",
                                  {"class android.os.VibrationEffect",
                                   "static android.os.VibrationEffect.createOneShot(200, 200)",
                                   "release android.os.VibrationEffect", "class engine.Player",
                                   "static field engine.Player.currentActivity",
                                   "call activity.getSystemService(\"vibrator\")",
                                   "release activity", "release engine.Player", "release effect"}},
                      FailureCase{"vibrate", OneShot("200", "200")}),
    [](const auto& info) { return info.param.member; });

// Duration and amplitude have no part in the count: two different calls give two vibrations.
TEST_F(VibrateControllerTest, ElsewhereEachCallIsOneDefaultVibration) {
  controller->VibrateForSeconds(0.2f, 200);
  controller->VibrateForSeconds(0.5f, 50);

  EXPECT_EQ(Vibration::count(), 2);
  EXPECT_TRUE(Bridge().empty());
}

TEST_F(VibrateControllerTest, WithTheVibrationSwitchOffNothingVibratesAnywhere) {
  SessionPref::ChangeSettingState(SettingType::Vibration);

  controller->VibrateForSeconds(0.2f, 200);
  // The second call repeats the check on Android, so the switch has to hold on both paths.
  engine::Application::SetPlatform(RuntimePlatform::Android);
  controller->VibrateForSeconds(0.2f, 200);

  EXPECT_EQ(Vibration::count(), 0);
  EXPECT_TRUE(Bridge().empty());
}

TEST_F(VibrateControllerTest, TheSwitchIsReadAtEveryCall) {
  SessionPref::ChangeSettingState(SettingType::Vibration);
  controller->VibrateForSeconds(0.2f, 200);

  SessionPref::ChangeSettingState(SettingType::Vibration);
  controller->VibrateForSeconds(0.2f, 200);

  // Only the second call counts, so the controller does not keep the switch state it read at the
  // first.
  EXPECT_EQ(Vibration::count(), 1);
}

}  // namespace
