/*
 * Drives Java class and object handles against a recorder that takes the place of the device, and
 * checks the journal of calls it keeps. Handles leave a line when they are obtained, used and
 * released, so comparing a whole journal proves lifetimes as well as calls. Failures are set up in
 * the recorder by name beforehand and surface as exceptions. The recorder also names the objects
 * that calls return, and those names appear in later journal lines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/android/AndroidBridgeRecorder.h"
#include "platform/device/android/AndroidJavaClass.h"
#include "platform/device/android/AndroidJavaException.h"
#include "platform/device/android/AndroidJavaObject.h"
#include "support/EngineFixture.h"

using engine::AndroidBridgeRecorder;
using engine::AndroidJavaClass;
using engine::AndroidJavaException;
using engine::AndroidJavaObject;

namespace {

using Journal = std::vector<std::string>;

class AndroidBridgeTest : public EngineFixture {
 protected:
  // Looked up anew on each call, so a test talks to the recorder that is current at that moment.
  AndroidBridgeRecorder& bridge() { return AndroidBridgeRecorder::Current(); }

  // The current activity's window is put into sticky immersive mode, the way the game does.
  static void HideSystemBars() {
    // The four handles are locals of one scope, so C++ destroys them in reverse: view, window,
    // activity, player. If a call throws, just the ones already constructed are destroyed, which
    // the failure test relies on.
    AndroidJavaClass player("engine.Player");
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    AndroidJavaObject window = activity.Call<AndroidJavaObject>("getWindow");
    AndroidJavaObject view = window.Call<AndroidJavaObject>("getDecorView");
    view.Call("setSystemUiVisibility", 6407);
  }
};

TEST_F(AndroidBridgeTest, HandlesAreReleasedWhenTheStepThatObtainedThemEnds) {
  {
    // Starts out null so that the effect can outlive the class handle that creates it. Assigning
    // to the null handle adds no release line to the journal.
    AndroidJavaObject effect;
    {
      AndroidJavaClass effects("android.os.VibrationEffect");
      effect = effects.CallStatic<AndroidJavaObject>("createOneShot", std::int64_t{200}, 200);
    }
    // Declared after the effect, so it is released before it when the outer block closes.
    AndroidJavaObject vibrator;
    {
      AndroidJavaClass player("engine.Player");
      AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
      vibrator = activity.Call<AndroidJavaObject>("getSystemService", "vibrator");
    }
    vibrator.Call("vibrate", effect);
  }

  EXPECT_EQ(bridge().journal(),
            (Journal{"class android.os.VibrationEffect",
                     "static android.os.VibrationEffect.createOneShot(200, 200)",
                     "release android.os.VibrationEffect", "class engine.Player",
                     "static field engine.Player.currentActivity",
                     "call activity.getSystemService(\"vibrator\")", "release activity",
                     "release engine.Player", "call vibrator.vibrate(effect)", "release vibrator",
                     "release effect"}));
}

TEST_F(AndroidBridgeTest, HandlesOfOneScopeAreReleasedInReverseOrder) {
  HideSystemBars();

  EXPECT_EQ(bridge().journal(),
            (Journal{"class engine.Player", "static field engine.Player.currentActivity",
                     "call activity.getWindow()", "call window.getDecorView()",
                     "call view.setSystemUiVisibility(6407)", "release view", "release window",
                     "release activity", "release engine.Player"}));
}

TEST_F(AndroidBridgeTest, AFailedCallThrowsAfterReleasingEverythingObtainedSoFar) {
  bridge().FailOn("getDecorView");

  EXPECT_THROW(HideSystemBars(), AndroidJavaException);

  // The failing call is journalled before it throws, but it yields no handle, so there is no
  // release of a view.
  EXPECT_EQ(bridge().journal(),
            (Journal{"class engine.Player", "static field engine.Player.currentActivity",
                     "call activity.getWindow()", "call window.getDecorView()", "release window",
                     "release activity", "release engine.Player"}));
}

TEST_F(AndroidBridgeTest, AFailureCarriesItsMessage) {
  bridge().FailOn("getSystemService", "java.lang.SecurityException: no vibrator here");
  AndroidJavaClass player("engine.Player");
  AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");

  // EXPECT_THROW would check the type alone, so the message is read in a catch block, and FAIL()
  // covers the case where nothing is thrown.
  try {
    activity.Call<AndroidJavaObject>("getSystemService", "vibrator");
    FAIL() << "the call should have thrown";
  } catch (const AndroidJavaException& e) {
    EXPECT_STREQ(e.what(), "java.lang.SecurityException: no vibrator here");
  }
}

TEST_F(AndroidBridgeTest, AClassThatCannotBeFoundIsNeverReleased) {
  // FailOn matches class names too, which makes the constructor throw. C++ runs no destructor for
  // an object whose constructor threw, so the lookup is the journal's single line.
  bridge().FailOn("android.os.VibrationEffect");

  EXPECT_THROW(AndroidJavaClass("android.os.VibrationEffect"), AndroidJavaException);

  EXPECT_EQ(bridge().journal(), (Journal{"class android.os.VibrationEffect"}));
}

TEST_F(AndroidBridgeTest, ANullHandleThrowsAndRecordsNothing) {
  AndroidJavaObject nothing;

  EXPECT_FALSE(nothing);
  // A null handle throws before anything reaches the recorder, hence the empty journal.
  EXPECT_THROW(nothing.Call("vibrate"), AndroidJavaException);
  EXPECT_TRUE(bridge().journal().empty());
}

TEST_F(AndroidBridgeTest, ArgumentsAreWrittenTheWayJavaWouldRead) {
  AndroidJavaClass settings("android.provider.Settings");

  // 5000000000 does not fit into 32 bits, so this also shows that a 64-bit argument is not cut
  // short.
  settings.CallStatic("put", "name", true, 1.5f, -3, std::int64_t{5000000000});

  EXPECT_EQ(bridge().journal().back(),
            "static android.provider.Settings.put(\"name\", true, 1.5, -3, 5000000000)");
}

TEST_F(AndroidBridgeTest, OtherResultsAreZeroOrEmpty) {
  AndroidJavaClass version("android.os.Build$VERSION");
  // The class handle is a temporary that is released at the end of this statement; the activity
  // handle stays usable without it.
  AndroidJavaObject activity =
      AndroidJavaClass("engine.Player").GetStatic<AndroidJavaObject>("currentActivity");

  EXPECT_EQ(version.GetStatic<int>("SDK_INT"), 0);
  EXPECT_EQ(activity.Call<std::string>("getPackageName"), "");
  EXPECT_FALSE(activity.Call<bool>("isFinishing"));
}

struct NamingCase {
  std::string method;
  std::string argument;  // empty: called without arguments
  std::string name;
};

class AndroidResultNameTest : public AndroidBridgeTest,
                              public ::testing::WithParamInterface<NamingCase> {};

TEST_P(AndroidResultNameTest, ReturnedObjectsAreNamedAfterWhatTheyAre) {
  const NamingCase& c = GetParam();
  AndroidJavaObject activity =
      AndroidJavaClass("engine.Player").GetStatic<AndroidJavaObject>("currentActivity");

  // The empty case needs its own branch, because passing an empty string would still be a call
  // with one argument.
  AndroidJavaObject result = c.argument.empty()
                                 ? activity.Call<AndroidJavaObject>(c.method)
                                 : activity.Call<AndroidJavaObject>(c.method, c.argument);

  EXPECT_EQ(result.name(), c.name);
}

// The cases show the naming rule: a leading "get" is dropped and the next letter lowered,
// getSystemService takes its argument as the name, and a method without "get" keeps its full name.
// The method is also the test's name, so a second case for the same method would clash.
INSTANTIATE_TEST_SUITE_P(Names, AndroidResultNameTest,
                         ::testing::Values(NamingCase{"getWindow", "", "window"},
                                           NamingCase{"getSystemService", "audio", "audio"},
                                           NamingCase{"getContentResolver", "", "contentResolver"},
                                           NamingCase{"obtainStyledAttributes", "",
                                                      "obtainStyledAttributes"}),
                         [](const auto& info) { return info.param.method; });

TEST_F(AndroidBridgeTest, TestsCanNameResultsThemselves) {
  // Replaces the name that would be derived from the method.
  bridge().NameResults("getApplicationContext", "context");
  AndroidJavaObject activity =
      AndroidJavaClass("engine.Player").GetStatic<AndroidJavaObject>("currentActivity");

  EXPECT_EQ(activity.Call<AndroidJavaObject>("getApplicationContext").name(), "context");
}

}  // namespace
