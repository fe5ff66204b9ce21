#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// String values under keys, kept in one JSON file. Every change is on disk before it returns:
// the whole file is written to a temporary file, flushed and renamed over the old one, and
// the directory is flushed after the rename, so a crash or a power cut leaves either the old
// file or the new one, never half of one. A file that cannot be read (not JSON, not a
// regular file, too large, an I/O error) is moved aside (never deleted), logged, and the
// store starts empty.
class PreferenceStore {
 public:
  // Far beyond what a game keeps here, small enough to read at start without a pause.
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

  using Entry = std::pair<std::string_view, std::string_view>;

  // Keeps its file, "prefs.json", in `directory`, which is created on the first write. A
  // temporary file left by a write that was cut short is removed.
  explicit PreferenceStore(std::filesystem::path directory);

  [[nodiscard]] bool HasKey(std::string_view key) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // Returns false when the file could not be written (logged for the first of a run of
  // failures); the value is kept in memory.
  bool SetString(std::string_view key, std::string_view value);
  // Sets every entry, in order, with one write of the file.
  bool SetStrings(std::span<const Entry> entries);
  bool SetStrings(std::initializer_list<Entry> entries) {
    return SetStrings(std::span(entries.begin(), entries.size()));
  }
  bool DeleteKey(std::string_view key);

  [[nodiscard]] const std::filesystem::path& filePath() const { return file_; }

  // Runs after the temporary file is complete and before it replaces the old one; tests use
  // it to interrupt a write at the worst moment.
  void SetBeforeReplaceHook(std::function<void()> hook) { beforeReplace_ = std::move(hook); }

  // Where the store lives by default for an application called `appName`:
  // $<APPNAME>_DATA_DIR, else $XDG_DATA_HOME/<appName> (when absolute), else
  // ~/.local/share/<appName>.
  static std::filesystem::path DefaultDirectory(const std::string& appName);

 private:
  void Load();
  void RemoveLeftoverTemporary();
  void MoveAside(const std::string& why);
  bool Save();
  bool WriteFailed(const std::string& what);
  [[nodiscard]] std::filesystem::path TemporaryPath() const;

  std::filesystem::path directory_;
  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> values_;
  std::function<void()> beforeReplace_;
  bool writeFailing_ = false;
};

}  // namespace engine
