/*
 * Forwards each call to the store of the engine that is current at that moment. Nothing is cached
 * here, so PreferenceStore alone decides what a call returns, when the file is written and how a
 * failed write is reported.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Engine.h"

namespace engine {

bool Preferences::HasKey(std::string_view key) {
  return Engine::Current().Store().HasKey(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Engine::Current().Store().GetString(key, fallback);
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
  return Engine::Current().Store().SetString(key, value);
}

bool Preferences::SetStrings(std::initializer_list<PreferenceStore::Entry> entries) {
  return Engine::Current().Store().SetStrings(entries);
}

bool Preferences::SetStrings(std::span<const PreferenceStore::Entry> entries) {
  return Engine::Current().Store().SetStrings(entries);
}

bool Preferences::DeleteKey(std::string_view key) {
  return Engine::Current().Store().DeleteKey(key);
}

}  // namespace engine
