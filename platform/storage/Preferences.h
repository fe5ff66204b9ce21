#pragma once

#include <string>
#include <string_view>

namespace engine {

// The running engine's preference store, for game code.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool SetString(std::string_view key, std::string_view value);
  static bool DeleteKey(std::string_view key);
};

}  // namespace engine
