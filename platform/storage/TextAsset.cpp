#include "platform/storage/TextAsset.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void ReportUnreadable(const std::filesystem::path& path, int error) {
  Log::Error("Cannot read text asset " + path.string() + ": " + std::strerror(error));
}

}  // namespace

TextAsset::TextAsset(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)) {}

std::shared_ptr<const TextAsset> TextAsset::Load(const std::filesystem::path& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    ReportUnreadable(path, errno);
    return nullptr;
  }
  std::string text;
  errno = 0;
  char buffer[8192];
  size_t read = 0;
  // Read to the end rather than trusting a size taken beforehand: the file may be a pipe or
  // may change while it is read. A directory opens but fails here with EISDIR.
  while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    text.append(buffer, read);
  }
  if (std::ferror(file.get())) {
    ReportUnreadable(path, errno != 0 ? errno : EIO);
    return nullptr;
  }
  return std::make_shared<const TextAsset>(path.filename().string(), std::move(text));
}

}  // namespace engine
