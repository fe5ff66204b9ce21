#include "platform/device/android/AndroidBridgeRecorder.h"

#include <cctype>

#include "platform/core/Engine.h"
#include "platform/device/android/AndroidArgument.h"
#include "platform/device/android/AndroidJavaException.h"

namespace engine {

AndroidBridgeRecorder::AndroidBridgeRecorder()
    : resultNames_{{"currentActivity", "activity"},
                   {"getWindow", "window"},
                   {"getDecorView", "view"},
                   {"createOneShot", "effect"}} {}

AndroidBridgeRecorder& AndroidBridgeRecorder::Current() {
  return Engine::Current().System<AndroidBridgeRecorder>();
}

void AndroidBridgeRecorder::FailOn(std::string member, std::string message) {
  if (message.empty()) {
    message = "java.lang.RuntimeException: " + member + " failed";
  }
  failures_[std::move(member)] = std::move(message);
}

void AndroidBridgeRecorder::NameResults(std::string member, std::string name) {
  resultNames_[std::move(member)] = std::move(name);
}

std::string AndroidBridgeRecorder::ResultName(std::string_view member,
                                              std::span<const AndroidArgument> arguments) const {
  if (auto named = resultNames_.find(member); named != resultNames_.end()) {
    return named->second;
  }
  if (arguments.size() == 1 && arguments[0].isString()) {
    return arguments[0].stringValue();
  }
  const bool getter = member.size() > 3 && member.starts_with("get") &&
                      std::isupper(static_cast<unsigned char>(member[3]));
  if (!getter) {
    return std::string(member);
  }
  std::string property(member.substr(3));
  property[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(property[0])));
  return property;
}

void AndroidBridgeRecorder::Record(std::string entry) {
  journal_.push_back(std::move(entry));
}

void AndroidBridgeRecorder::ThrowIfFailing(std::string_view member) const {
  if (auto failure = failures_.find(member); failure != failures_.end()) {
    throw AndroidJavaException(failure->second);
  }
}

}  // namespace engine
