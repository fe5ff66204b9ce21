#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// An empty directory of this process's own for one input, in memory where the machine has
// a memory file system (so that the store's flushes cost nothing).
inline std::filesystem::path FreshFuzzDirectory(const std::string& name) {
  const std::filesystem::path base =
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  const auto dir = base / (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
