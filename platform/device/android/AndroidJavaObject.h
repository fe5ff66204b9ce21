#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/device/android/AndroidArgument.h"

namespace engine {

// A handle to a Java object of the Android runtime: an activity, a window, a system service,
// a vibration effect. It is released when it goes out of scope, so handles obtained one after
// the other are released in reverse order, on errors too. Move-only; a moved-from or empty
// handle is null.
//
//   AndroidJavaObject window = activity.Call<AndroidJavaObject>("getWindow");
//   AndroidJavaObject view = window.Call<AndroidJavaObject>("getDecorView");
//   view.Call("setSystemUiVisibility", 6407);
//
// On this build the calls go to AndroidBridgeRecorder, which returns named stand-in objects,
// zeros and empty strings.
class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;
  ~AndroidJavaObject();
  AndroidJavaObject(AndroidJavaObject&& other) noexcept;
  AndroidJavaObject& operator=(AndroidJavaObject&& other) noexcept;
  AndroidJavaObject(const AndroidJavaObject&) = delete;
  AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;

  // What the object is ("window", "vibrator"); empty for a null handle.
  [[nodiscard]] const std::string& name() const { return name_; }
  explicit operator bool() const { return held_; }

  // Calls a method of the object. Ret is void, AndroidJavaObject, a number, bool or
  // std::string. Throws AndroidJavaException when the runtime fails or the handle is null.
  template <class Ret = void, class... Args>
  Ret Call(std::string_view method, const Args&... arguments) const {
    const std::vector<AndroidArgument> list{AndroidArgument(arguments)...};
    if constexpr (std::is_same_v<Ret, AndroidJavaObject>) {
      return CallForObject(method, list);
    } else {
      CallForNothing(method, list);
      if constexpr (!std::is_void_v<Ret>) {
        return Ret{};
      }
    }
  }

 private:
  friend class AndroidJavaClass;

  // A handle to a stand-in object of that name.
  explicit AndroidJavaObject(std::string name);
  void CallForNothing(std::string_view method, const std::vector<AndroidArgument>& list) const;
  AndroidJavaObject CallForObject(std::string_view method,
                                  const std::vector<AndroidArgument>& list) const;
  void Release() noexcept;

  std::string name_;
  bool held_ = false;
};

}  // namespace engine
