#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A piece of text shipped with the game (a level file, a table of strings), loaded whole
// from a file and shared read-only by whoever is handed it. Its name is the file's name, so
// messages about its content can say which file they mean.
class TextAsset {
 public:
  TextAsset(std::string name, std::string text);

  // Reads the whole file; nullptr (and an error in the log) when it cannot be read.
  static std::shared_ptr<const TextAsset> Load(const std::filesystem::path& path);

  // The name the asset goes by: the file name, extension included ("levels.json").
  [[nodiscard]] const std::string& name() const { return name_; }
  // The whole text, byte for byte as the file holds it.
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  std::string name_;
  std::string text_;
};

}  // namespace engine
