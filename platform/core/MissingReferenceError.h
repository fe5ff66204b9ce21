#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Raised when code uses a reference whose target is missing or destroyed. The engine catches
// it at the boundary of the step that raised it, logs it, and goes on with the frame.
class MissingReferenceError : public std::runtime_error {
 public:
  explicit MissingReferenceError(const std::string& typeName)
      : std::runtime_error("missing reference to a " + typeName +
                           ": it was never set or has been destroyed") {}
};

}  // namespace engine
