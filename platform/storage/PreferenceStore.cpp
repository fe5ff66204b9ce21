#include "platform/storage/PreferenceStore.h"

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"

namespace engine {
namespace {

std::string Getenv(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Writes the whole text and forces it to the disk before returning.
bool WriteDurably(const std::filesystem::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fflush(file) == 0 && ok;
  ok = ::fsync(::fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path directory)
    : directory_(std::move(directory)), file_(directory_ / "prefs.json") {
  Load();
}

std::filesystem::path PreferenceStore::DefaultDirectory(const std::string& appName) {
  std::string variable;
  for (char c : appName) {
    variable.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  variable += "_DATA_DIR";
  if (std::string dir = Getenv(variable.c_str()); !dir.empty()) {
    return dir;
  }
  // A relative XDG_DATA_HOME is invalid by its own rules and would follow the working directory.
  if (std::string xdg = Getenv("XDG_DATA_HOME"); std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / appName;
  }
  return std::filesystem::path(Getenv("HOME")) / ".local" / "share" / appName;
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  return Save();
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    return true;
  }
  values_.erase(it);
  return Save();
}

void PreferenceStore::Load() {
  values_.clear();
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) {
    return;
  }
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (root.is_discarded()) {
    MoveAside("it is not JSON");
    return;
  }
  if (!root.is_object()) {
    MoveAside("it is not a JSON object");
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (!value.is_string()) {
      values_.clear();
      MoveAside("the value of \"" + key + "\" is not a string");
      return;
    }
    values_.emplace(key, value.get<std::string>());
  }
}

void PreferenceStore::MoveAside(const std::string& why) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  std::filesystem::path aside = file_;
  aside += ".corrupt-" + std::to_string(seconds);
  std::error_code error;
  // Never over an earlier file moved aside in the same second: that one is kept too.
  for (int n = 2; std::filesystem::exists(aside, error); ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(seconds) + "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, error);
  if (error) {
    Log::Error("Preferences: cannot read " + file_.string() + " (" + why +
               ") and cannot move it aside: " + error.message() + "; starting empty");
    return;
  }
  Log::Error("Preferences: cannot read " + file_.string() + " (" + why + "); moved it to " +
             aside.string() + " and starting empty");
}

bool PreferenceStore::Save() {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    root[key] = value;
  }
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  std::filesystem::path temporary = file_;
  temporary += ".tmp";
  const std::string text = root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!WriteDurably(temporary, text)) {
    Log::Error("Preferences: cannot write " + temporary.string());
    return false;
  }
  if (beforeReplace_) {
    beforeReplace_();
  }
  std::filesystem::rename(temporary, file_, error);
  if (error) {
    Log::Error("Preferences: cannot replace " + file_.string() + ": " + error.message());
    return false;
  }
  return true;
}

}  // namespace engine
