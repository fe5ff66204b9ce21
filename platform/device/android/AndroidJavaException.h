#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// An error raised by the Android runtime through the bridge (a missing method or service, a
// Java exception). The bridge never catches it; handles obtained so far are still released.
class AndroidJavaException : public std::runtime_error {
 public:
  explicit AndroidJavaException(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
