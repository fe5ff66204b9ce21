/*
 * Turns each use of a class handle into an entry in the current engine's journal. The constructor
 * and Reach record first and only then let the recorder throw, so a failed use is still written
 * down. held_ tells whether the class may be used and whether a release is owed; a move hands it
 * on, so one lookup gives at most one release entry.
 */
#include "platform/device/android/AndroidJavaClass.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/device/android/AndroidBridgeRecorder.h"
#include "platform/device/android/AndroidJavaException.h"

namespace engine {

AndroidJavaClass::AndroidJavaClass(std::string className) : className_(std::move(className)) {
  AndroidBridgeRecorder& bridge = AndroidBridgeRecorder::Current();
  bridge.Record("class " + className_);
  bridge.ThrowIfFailing(className_);
  held_ = true;
}

AndroidJavaClass::~AndroidJavaClass() {
  Release();
}

AndroidJavaClass::AndroidJavaClass(AndroidJavaClass&& other) noexcept
    : className_(std::move(other.className_)), held_(std::exchange(other.held_, false)) {}

AndroidJavaClass& AndroidJavaClass::operator=(AndroidJavaClass&& other) noexcept {
  if (this != &other) {
    // Runs before the name is replaced, because the release entry is built from className_.
    Release();
    className_ = std::move(other.className_);
    held_ = std::exchange(other.held_, false);
  }
  return *this;
}

void AndroidJavaClass::Reach(const std::string& entry, std::string_view member) const {
  // Checked before recording, so using a released or moved-from class leaves no entry.
  if (!held_) {
    throw AndroidJavaException("java.lang.NullPointerException: " + std::string(member) +
                               " reached through a released class");
  }
  AndroidBridgeRecorder& bridge = AndroidBridgeRecorder::Current();
  bridge.Record(entry);
  bridge.ThrowIfFailing(member);
}

AndroidJavaObject AndroidJavaClass::ObjectResult(std::string_view member,
                                                 const std::vector<AndroidArgument>& list) const {
  return AndroidJavaObject(AndroidBridgeRecorder::Current().ResultName(member, list));
}

void AndroidJavaClass::Release() noexcept {
  if (!held_) {
    return;
  }
  held_ = false;
  if (Engine::HasCurrent()) {
    AndroidBridgeRecorder::Current().Record("release " + className_);
  }
}

}  // namespace engine
