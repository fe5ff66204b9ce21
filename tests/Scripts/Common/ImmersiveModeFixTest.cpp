/*
 * Sends focus changes to a scene holding one ImmersiveModeFix and compares the recorded Android
 * bridge calls with an expected journal, entry by entry and in order. The fixture builds the scene
 * and runs one frame, so the component is in place before focus changes. Tests about Android then
 * switch the platform themselves, before the first focus notice.
 */
#include "Common/ImmersiveModeFix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/android/AndroidBridgeRecorder.h"
#include "support/EngineFixture.h"

using engine::AndroidBridgeRecorder;
using engine::RuntimePlatform;

namespace {

using Journal = std::vector<std::string>;

// Handles are released in the reverse order of their acquisition: view, window, activity, then the
// class.
const Journal kImmersive{"class engine.Player",
                         "static field engine.Player.currentActivity",
                         "call activity.getWindow()",
                         "call window.getDecorView()",
                         "call view.setSystemUiVisibility(6407)",
                         "release view",
                         "release window",
                         "release activity",
                         "release engine.Player"};

class ImmersiveModeFixTest : public EngineFixture {
 protected:
  ImmersiveModeFixTest() {
    LoadTestScene([] { engine::GameObject::Create("Screen").AddComponent<ImmersiveModeFix>(); });
    Frames(1);
  }

  static const Journal& Bridge() { return AndroidBridgeRecorder::Current().journal(); }
};

TEST_F(ImmersiveModeFixTest, OnAndroidGainingFocusHidesTheSystemBarsAndReleasesEveryHandle) {
  engine::Application::SetPlatform(RuntimePlatform::Android);

  engine().NotifyFocus(true);

  EXPECT_EQ(Bridge(), kImmersive);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ImmersiveModeFixTest, EveryRegainedFocusSetsTheSameFlagsAndLosingItNothing) {
  engine::Application::SetPlatform(RuntimePlatform::Android);

  engine().NotifyFocus(true);
  engine().NotifyFocus(false);
  engine().NotifyFocus(true);

  // Gain, loss, gain must leave exactly two full sequences back to back; an entry written by the
  // loss would show up between them.
  Journal twice = kImmersive;
  twice.insert(twice.end(), kImmersive.begin(), kImmersive.end());
  EXPECT_EQ(Bridge(), twice);
}

TEST_F(ImmersiveModeFixTest, AFailedCallStillReleasesWhatWasObtained) {
  engine::Application::SetPlatform(RuntimePlatform::Android);
  // The failing call is still journalled, but it yields no view. The expected list therefore has
  // neither the visibility call nor "release view", while the three handles obtained earlier are
  // still released.
  AndroidBridgeRecorder::Current().FailOn("getDecorView");

  engine().NotifyFocus(true);

  EXPECT_EQ(Bridge(), (Journal{"class engine.Player", "static field engine.Player.currentActivity",
                               "call activity.getWindow()", "call window.getDecorView()",
                               "release window", "release activity", "release engine.Player"}));
  // Nothing here catches it; the engine reports the failed step.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(ImmersiveModeFixTest, OnTheDesktopItDoesNothing) {
  engine().NotifyFocus(true);

  EXPECT_TRUE(Bridge().empty());
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
