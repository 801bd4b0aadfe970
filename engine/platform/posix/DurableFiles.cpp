/*
 * Writes through raw descriptors so that data and folder entries can be flushed with fsync, which
 * standard streams do not offer. Failed file writes throw, while a failed folder flush comes back
 * as text.
 */
#include "engine/platform/posix/DurableFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/Storage.h"

namespace engine::posix {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

void WriteAll(int fd, std::string_view text, const std::filesystem::path& path) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    // A write may take fewer bytes than asked: if 4 of 10 go out, the loop continues with the
    // remaining 6. One interrupted by a signal is retried.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw StorageError("write failed: " + path.string() + ": " + ErrnoText());
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace

void WriteSynced(const std::filesystem::path& file, std::string_view text, const std::function<void()>& midWrite) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw StorageError("can't create " + file.string() + ": " + ErrnoText());
  try {
    // Five bytes split into 2 and 3; a single byte is written wholly after the hook.
    size_t half = text.size() / 2;
    WriteAll(fd, text.substr(0, half), file);
    if (midWrite) midWrite();
    WriteAll(fd, text.substr(half), file);
    if (::fsync(fd) != 0) throw StorageError("flush failed: " + file.string() + ": " + ErrnoText());
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

std::string SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return ErrnoText();
  // The reason is read before close, which may change errno.
  std::string reason = ::fsync(fd) == 0 ? "" : ErrnoText();
  ::close(fd);
  return reason;
}

}  // namespace engine::posix
