#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text helpers: the log's forms of values, and the one place where UTF-8 meets the 16-bit
// units in which the game counts and compares characters.
class Text {
 public:
  // "True" or "False".
  static std::string Of(bool value);
  // The shortest decimal that reads back to the same float: 1, 0.6, 0, 1.4000002.
  static std::string Of(float value);
  static std::string Of(double value);
  static std::string Of(int value);
  static std::string Of(long long value);

  static std::u16string ToUtf16(std::string_view utf8);
  static std::string ToUtf8(std::u16string_view utf16);

  // Case-insensitive comparison of 16-bit units (ASCII letters fold; others compare exactly).
  static bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b);
};

}  // namespace engine
