/*
 * Sends calls on object handles to the current engine's recorder and reports when a held handle
 * ends. CallForObject goes through CallForNothing, so both share the null check, the entry and the
 * failure check, and a result object is created only once these have passed.
 */
#include "platform/device/android/AndroidJavaObject.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/device/android/AndroidBridgeRecorder.h"
#include "platform/device/android/AndroidJavaException.h"

namespace engine {

AndroidJavaObject::AndroidJavaObject(std::string name) : name_(std::move(name)), held_(true) {}

AndroidJavaObject::~AndroidJavaObject() {
  Release();
}

// held_ moves along with the name: the source becomes null and its destructor writes nothing, so
// the object is released once.
AndroidJavaObject::AndroidJavaObject(AndroidJavaObject&& other) noexcept
    : name_(std::move(other.name_)), held_(std::exchange(other.held_, false)) {}

AndroidJavaObject& AndroidJavaObject::operator=(AndroidJavaObject&& other) noexcept {
  if (this != &other) {
    Release();
    name_ = std::move(other.name_);
    held_ = std::exchange(other.held_, false);
  }
  return *this;
}

void AndroidJavaObject::CallForNothing(std::string_view method,
                                       const std::vector<AndroidArgument>& list) const {
  // A null handle throws before anything is recorded, so the journal shows no call for it.
  if (!held_) {
    throw AndroidJavaException("java.lang.NullPointerException: " + std::string(method) +
                               " called on a null object");
  }
  AndroidBridgeRecorder& bridge = AndroidBridgeRecorder::Current();
  bridge.Record("call " + name_ + "." + std::string(method) + "(" + AndroidArgument::Join(list) +
                ")");
  bridge.ThrowIfFailing(method);
}

AndroidJavaObject AndroidJavaObject::CallForObject(std::string_view method,
                                                   const std::vector<AndroidArgument>& list) const {
  CallForNothing(method, list);
  return AndroidJavaObject(AndroidBridgeRecorder::Current().ResultName(method, list));
}

void AndroidJavaObject::Release() noexcept {
  if (!held_) {
    return;
  }
  // Cleared so that another Release on this handle finds nothing left to do.
  held_ = false;
  // A handle that outlives its engine has nowhere left to report to.
  if (Engine::HasCurrent()) {
    AndroidBridgeRecorder::Current().Record("release " + name_);
  }
}

}  // namespace engine
