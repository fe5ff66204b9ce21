#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/device/android/AndroidArgument.h"
#include "platform/device/android/AndroidJavaObject.h"

namespace engine {

// A handle to a Java class of the Android runtime, through which its static methods and
// fields are reached. Released at the end of its scope, like AndroidJavaObject; move-only.
//
//   AndroidJavaClass effects("android.os.VibrationEffect");
//   AndroidJavaObject effect = effects.CallStatic<AndroidJavaObject>("createOneShot", ms, 200);
class AndroidJavaClass {
 public:
  // Looks the class up; throws AndroidJavaException when the runtime has no such class.
  explicit AndroidJavaClass(std::string className);
  ~AndroidJavaClass();
  AndroidJavaClass(AndroidJavaClass&& other) noexcept;
  AndroidJavaClass& operator=(AndroidJavaClass&& other) noexcept;
  AndroidJavaClass(const AndroidJavaClass&) = delete;
  AndroidJavaClass& operator=(const AndroidJavaClass&) = delete;

  // The fully qualified name ("android.os.VibrationEffect"); empty once moved from.
  [[nodiscard]] const std::string& className() const { return className_; }

  // Calls a static method; Ret as for AndroidJavaObject::Call.
  template <class Ret = void, class... Args>
  Ret CallStatic(std::string_view method, const Args&... arguments) const {
    const std::vector<AndroidArgument> list{AndroidArgument(arguments)...};
    Reach("static " + className_ + "." + std::string(method) + "(" + AndroidArgument::Join(list) +
              ")",
          method);
    return Result<Ret>(method, list);
  }

  // Reads a static field: an object, a number, bool or std::string.
  template <class T>
  T GetStatic(std::string_view field) const {
    Reach("static field " + className_ + "." + std::string(field), field);
    return Result<T>(field, {});
  }

 private:
  // Writes the entry and throws when the runtime fails the member.
  void Reach(const std::string& entry, std::string_view member) const;
  AndroidJavaObject ObjectResult(std::string_view member,
                                 const std::vector<AndroidArgument>& list) const;
  template <class Ret>
  Ret Result(std::string_view member, const std::vector<AndroidArgument>& list) const {
    if constexpr (std::is_same_v<Ret, AndroidJavaObject>) {
      return ObjectResult(member, list);
    } else if constexpr (!std::is_void_v<Ret>) {
      return Ret{};
    }
  }
  void Release() noexcept;

  std::string className_;
  bool held_ = false;
};

}  // namespace engine
