#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/storage/PreferenceStore.h"

namespace engine {

// The running engine's preference store, for game code.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool SetString(std::string_view key, std::string_view value);
  // Sets every entry with one write of the store's file.
  static bool SetStrings(std::initializer_list<PreferenceStore::Entry> entries);
  static bool SetStrings(std::span<const PreferenceStore::Entry> entries);
  static bool DeleteKey(std::string_view key);
};

}  // namespace engine
