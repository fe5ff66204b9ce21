#pragma once

#include <concepts>
#include <span>
#include <string>

namespace engine {

class AndroidJavaObject;

// One argument of a call into the Android runtime, kept in the form the bridge's journal
// writes it: numbers as decimals, booleans as true/false, strings in double quotes, objects
// by their handle's name. Made implicitly from whatever the caller passes.
class AndroidArgument {
 public:
  template <std::integral T>
  requires(!std::same_as<T, bool>) AndroidArgument(T value)
      : text_(std::to_string(value)) {}              // NOLINT(google-explicit-constructor)
  AndroidArgument(bool value);                       // NOLINT(google-explicit-constructor)
  AndroidArgument(float value);                      // NOLINT(google-explicit-constructor)
  AndroidArgument(double value);                     // NOLINT(google-explicit-constructor)
  AndroidArgument(const char* value);                // NOLINT(google-explicit-constructor)
  AndroidArgument(const std::string& value);         // NOLINT(google-explicit-constructor)
  AndroidArgument(const AndroidJavaObject& object);  // NOLINT(google-explicit-constructor)

  // The journal's form of the argument.
  [[nodiscard]] const std::string& text() const { return text_; }
  // Whether it is a string, and the string itself (without quotes).
  [[nodiscard]] bool isString() const { return isString_; }
  [[nodiscard]] const std::string& stringValue() const { return string_; }

  // The journal's form of an argument list: "200, 200".
  static std::string Join(std::span<const AndroidArgument> arguments);

 private:
  std::string text_;
  std::string string_;
  bool isString_ = false;
};

}  // namespace engine
