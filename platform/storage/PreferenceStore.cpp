/*
 * Keeps string preferences in a map and mirrors the whole map to one JSON file. The constructor
 * loads the file; after that, reads are served from memory, while a setter, or a delete that finds
 * its key, changes the map first and then calls Save. Save writes a temporary file, flushes it,
 * renames it over the old file and flushes the directory, in that order. A file that Load cannot
 * use goes to MoveAside and the map starts empty. Save and WriteFailed share writeFailing_, so a
 * run of failures logs one error and the recovery one message.
 */
#include "platform/storage/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/FileContent.h"
#include "platform/storage/JsonDocument.h"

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
  // The call stands before "&& ok" so that each step runs even after an earlier one failed, and
  // the file is closed either way. fflush must precede fsync, which sees only what has left the C
  // library's buffer.
  ok = std::fflush(file) == 0 && ok;
  ok = ::fsync(::fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

// Forces the directory's entries (a rename) to the disk; without it a power cut after the
// rename can bring back the old file.
bool SyncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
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
    // The cast matters: toupper is undefined for a negative char. An appName of "game" gives
    // GAME_DATA_DIR.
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
  // The map keeps the new value even if Save fails, so the next Save that succeeds writes it too.
  values_.insert_or_assign(std::string(key), std::string(value));
  return Save();
}

bool PreferenceStore::SetStrings(std::span<const Entry> entries) {
  for (const auto& [key, value] : entries) {
    values_.insert_or_assign(std::string(key), std::string(value));
  }
  return Save();
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    // An absent key counts as deleted, and the file is not rewritten.
    return true;
  }
  values_.erase(it);
  return Save();
}

void PreferenceStore::Load() {
  values_.clear();
  RemoveLeftoverTemporary();
  const FileContent file = FileContent::Read(file_, kMaxFileBytes);
  if (file.status == FileContent::Status::Missing) {
    return;
  }
  if (file.status == FileContent::Status::Unreadable) {
    MoveAside(file.error);
    return;
  }
  const JsonDocument document(file.text);
  if (!document.ok()) {
    MoveAside("it is " + document.error());
    return;
  }
  const JsonDocument::Value& root = document.root();
  if (root.type != JsonDocument::Type::Object) {
    MoveAside("it is not a JSON object");
    return;
  }
  for (const auto* entry = document.First(root); entry != nullptr; entry = document.Next(*entry)) {
    const std::string key(document.Key(*entry));
    if (entry->type != JsonDocument::Type::String) {
      // Entries before the bad one are already in the map; clearing them makes the load all or
      // nothing.
      values_.clear();
      MoveAside("the value of \"" + key + "\" is not a string");
      return;
    }
    values_.insert_or_assign(key, std::string(document.Text(*entry)));
  }
}

// Only a write of ours makes this file, and a finished write renames it away; one that is
// still here was cut short and holds nothing the store needs.
void PreferenceStore::RemoveLeftoverTemporary() {
  std::error_code error;
  if (std::filesystem::remove(TemporaryPath(), error)) {
    Log::Info("Preferences: removed " + TemporaryPath().string() +
              " left by a write that was cut short");
  }
}

std::filesystem::path PreferenceStore::TemporaryPath() const {
  std::filesystem::path temporary = file_;
  temporary += ".tmp";
  return temporary;
}

void PreferenceStore::MoveAside(const std::string& why) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  std::filesystem::path aside = file_;
  aside += ".corrupt-" + std::to_string(seconds);
  std::error_code error;
  // Never over an earlier file moved aside in the same second: that one is kept too.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++n) {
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
  // An error here is left to the write below, which cannot open its file if the directory is
  // absent.
  std::filesystem::create_directories(directory_, error);
  const std::filesystem::path temporary = TemporaryPath();
  // The replace handler turns invalid UTF-8 into U+FFFD where the default one would throw. The map
  // still holds the original bytes, so the two differ until the next load.
  const std::string text = root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!WriteDurably(temporary, text)) {
    return WriteFailed("cannot write " + temporary.string() + ": " + std::strerror(errno));
  }
  if (beforeReplace_) {
    beforeReplace_();
  }
  // Both names are in one directory, so the rename replaces the old file in a single step. It must
  // follow the flush in WriteDurably: otherwise a power cut could leave the final name on
  // incomplete data.
  std::filesystem::rename(temporary, file_, error);
  if (error) {
    return WriteFailed("cannot replace " + file_.string() + ": " + error.message());
  }
  // The new file is already in place by now, so a false from here means that the rename may not
  // survive a power cut, not that the old values remain.
  if (!SyncDirectory(directory_)) {
    return WriteFailed("cannot flush " + directory_.string() + ": " + std::strerror(errno));
  }
  if (writeFailing_) {
    writeFailing_ = false;
    Log::Info("Preferences: " + file_.string() + " is written again");
  }
  return true;
}

// A disk that refuses one write refuses the next ones too: one error says so, not one for
// every coin the player wins.
bool PreferenceStore::WriteFailed(const std::string& what) {
  if (!writeFailing_) {
    writeFailing_ = true;
    Log::Error("Preferences: " + what +
               "; values are kept in memory, and further failed writes go unlogged until one "
               "succeeds");
  }
  return false;
}

}  // namespace engine
