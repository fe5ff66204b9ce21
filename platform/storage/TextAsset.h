#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A piece of text shipped with the game (a level file, a table of strings), loaded whole
// from a file and shared read-only by whoever is handed it. Its name is the file's name, so
// messages about its content can say which file they mean.
class TextAsset {
 public:
  // Far more than any text the game ships; a larger file is refused rather than read.
  static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

  TextAsset(std::string name, std::string text);

  // Reads the whole file; nullptr (and an error in the log saying what failed) when it is
  // missing, unreadable, not a regular file or larger than kMaxBytes.
  static std::shared_ptr<const TextAsset> Load(const std::filesystem::path& path);
  // The same, read on the first request of the run and shared after that: a scene built
  // again is handed the asset it had. A file that could not be read is tried again.
  static std::shared_ptr<const TextAsset> LoadOnce(const std::filesystem::path& path);

  // The name the asset goes by: the file name, extension included ("levels.json").
  [[nodiscard]] const std::string& name() const { return name_; }
  // The whole text, byte for byte as the file holds it.
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  std::string name_;
  std::string text_;
};

}  // namespace engine
