#pragma once

#include <string>
#include <string_view>

#include "platform/core/Vector3.h"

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
  // "(x, y, z)" with two decimals each: "(1.50, -2.00, 0.00)".
  static std::string Of(Vector3 value);

  static std::u16string ToUtf16(std::string_view utf8);
  static std::string ToUtf8(std::u16string_view utf16);

  // The unit's upper case by the culture-independent rules of Unicode's simple mappings; a
  // unit whose upper case is not one 16-bit unit stays as it is.
  static char16_t ToUpperInvariant(char16_t unit);
  // Whether both have the same length and the same units once each is upper-cased by
  // ToUpperInvariant.
  static bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b);
};

}  // namespace engine
