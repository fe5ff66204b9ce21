#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class AndroidArgument;

// The stand-in for the Android runtime on this build. The Java-style handles
// (AndroidJavaClass, AndroidJavaObject) write every class lookup, call, static call, static
// field read and release here, in order, instead of reaching a runtime:
//
//   class android.os.VibrationEffect
//   static android.os.VibrationEffect.createOneShot(200, 200)
//   release android.os.VibrationEffect
//   call vibrator.vibrate(effect)
//   release effect
//
// Objects that calls return are named after what they are (see ResultName), so that the
// journal reads like the code that made it. A test can make a member fail: the call is still
// written down, then throws AndroidJavaException. Nothing here vibrates or hides anything.
// One per engine, so each test starts with an empty journal.
class AndroidBridgeRecorder : public EngineSystem {
 public:
  AndroidBridgeRecorder();

  // The recorder of the running engine.
  static AndroidBridgeRecorder& Current();

  [[nodiscard]] const std::vector<std::string>& journal() const { return journal_; }
  void ClearJournal() { journal_.clear(); }

  // Makes every later use of `member` (a method, a static field or a class name) throw an
  // AndroidJavaException with `message`.
  void FailOn(std::string member, std::string message = {});
  void ClearFailures() { failures_.clear(); }

  // Names the objects that `member` returns from now on ("getWindow" gives "window").
  void NameResults(std::string member, std::string name);
  // The name of an object that `member` returns: the name set for the member; else, for a
  // member given one string, that string (getSystemService("vibrator") gives "vibrator");
  // else a getter's property ("getContentResolver" gives "contentResolver"); else the member.
  [[nodiscard]] std::string ResultName(std::string_view member,
                                       std::span<const AndroidArgument> arguments) const;

  // Used by the handles.
  void Record(std::string entry);
  void ThrowIfFailing(std::string_view member) const;

 private:
  std::vector<std::string> journal_;
  std::map<std::string, std::string, std::less<>> failures_;
  std::map<std::string, std::string, std::less<>> resultNames_;
};

}  // namespace engine
