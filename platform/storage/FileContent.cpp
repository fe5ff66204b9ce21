#include "platform/storage/FileContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) {
    return "a directory";
  }
  if (S_ISFIFO(mode)) {
    return "a FIFO";
  }
  if (S_ISSOCK(mode)) {
    return "a socket";
  }
  if (S_ISCHR(mode)) {
    return "a character device";
  }
  if (S_ISBLK(mode)) {
    return "a block device";
  }
  return "a special file";
}

FileContent Unreadable(std::string error) {
  return {FileContent::Status::Unreadable, {}, std::move(error)};
}

std::string TooLarge(std::size_t maxBytes) {
  return "it is larger than the " + std::to_string(maxBytes) + " bytes such a file may hold";
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileContent FileContent::Read(const std::filesystem::path& path, std::size_t maxBytes) {
  // Not blocking: opening a FIFO for reading would otherwise wait for a writer forever.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    // A part of the path that is no directory means there is no such file either.
    std::string error = std::string("it cannot be opened: ") + std::strerror(errno);
    if (errno == ENOENT || errno == ENOTDIR) {
      return {Status::Missing, {}, std::move(error)};
    }
    return Unreadable(std::move(error));
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) {
    return Unreadable(std::string("it cannot be examined: ") + std::strerror(errno));
  }
  if (!S_ISREG(info.st_mode)) {
    return Unreadable(std::string("it is ") + KindOf(info.st_mode) + ", not a regular file");
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return Unreadable(TooLarge(maxBytes));
  }
  std::string text;
  // One byte more than the size, so that the end is seen without growing the buffer.
  text.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t filled = 0;
  // Read to the end rather than trusting the size: the file may grow while it is read, and
  // some files (under /proc) report no size at all.
  while (true) {
    if (filled == text.size()) {
      if (text.size() > maxBytes) {
        return Unreadable(TooLarge(maxBytes));
      }
      text.resize(std::max<std::size_t>(text.size() * 2, 4096));
    }
    const ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return Unreadable(std::string("reading it failed: ") + std::strerror(errno));
    }
    if (got == 0) {
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  text.resize(filled);
  if (text.size() > maxBytes) {
    return Unreadable(TooLarge(maxBytes));
  }
  return {Status::Read, std::move(text), {}};
}

}  // namespace engine
