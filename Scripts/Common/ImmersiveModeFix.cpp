#include "Common/ImmersiveModeFix.h"

#include "platform/device/Application.h"
#include "platform/device/android/AndroidJavaClass.h"
#include "platform/device/android/AndroidJavaObject.h"

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;

namespace {

// The class whose static field holds the activity the game runs in.
constexpr const char* kPlayerClass = "engine.Player";

// Flags of Android's View. The layout flags for hiding the navigation (0x200) and for full
// screen (0x400) are left out.
constexpr int kLowProfile = 0x1;
constexpr int kHideNavigation = 0x2;
constexpr int kFullscreen = 0x4;
constexpr int kLayoutStable = 0x100;
constexpr int kImmersive = 0x800;
constexpr int kImmersiveSticky = 0x1000;
constexpr int kImmersiveFlags =
    kLowProfile | kHideNavigation | kFullscreen | kLayoutStable | kImmersive | kImmersiveSticky;
static_assert(kImmersiveFlags == 6407);

}  // namespace

void ImmersiveModeFix::OnFocus(bool hasFocus) {
  if (hasFocus) {
    SetImmersiveMode();
  }
}

void ImmersiveModeFix::SetImmersiveMode() {
  if (engine::Application::platform() != engine::RuntimePlatform::Android) {
    return;
  }
  // The handles go out of scope in reverse order, on errors too: view, window, activity, class.
  AndroidJavaClass player(kPlayerClass);
  AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
  AndroidJavaObject window = activity.Call<AndroidJavaObject>("getWindow");
  AndroidJavaObject view = window.Call<AndroidJavaObject>("getDecorView");
  view.Call("setSystemUiVisibility", kImmersiveFlags);
}
