/*
 * Reads text files whole into shared read-only assets; LoadOnce also keeps them in a
 * function-local map for the rest of the run.
 */
#include "platform/storage/TextAsset.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/storage/FileContent.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)) {}

std::shared_ptr<const TextAsset> TextAsset::Load(const std::filesystem::path& path) {
  FileContent file = FileContent::Read(path, kMaxBytes);
  if (file.status != FileContent::Status::Read) {
    Log::Error("Cannot read text asset " + path.string() + ": " + file.error);
    return nullptr;
  }
  return std::make_shared<const TextAsset>(path.filename().string(), std::move(file.text));
}

std::shared_ptr<const TextAsset> TextAsset::LoadOnce(const std::filesystem::path& path) {
  static std::map<std::filesystem::path, std::shared_ptr<const TextAsset>> loaded;
  // Paths compare as spelled, so "a.json" and "./a.json" are two entries, each loaded separately.
  auto found = loaded.find(path);
  if (found != loaded.end()) {
    return found->second;
  }
  std::shared_ptr<const TextAsset> asset = Load(path);
  // Storing a null here would turn one failed read into a lasting one.
  if (asset) {
    loaded.emplace(path, asset);
  }
  return asset;
}

}  // namespace engine
