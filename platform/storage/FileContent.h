#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The whole text of a file read at start (a save, a level file), or why it could not be read.
// Only regular files are read: a FIFO or a device in a file's place would block or never
// end, so it is reported instead, as is a file larger than the caller expects.
struct FileContent {
  enum class Status { Read, Missing, Unreadable };

  Status status = Status::Missing;
  std::string text;
  // What failed, ready to follow "cannot read PATH: " ("it is a FIFO, not a regular file").
  std::string error;

  static FileContent Read(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace engine
