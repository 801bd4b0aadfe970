/*
 * Reads and writes named text files in one folder; failed reads, writes and renames are thrown as
 * StorageError. WriteText doesn't write into the target: it fills a temporary file beside it,
 * flushes that and renames it over the target, so a reader finds either the old text or the new
 * one. DefaultFolder picks the folder when SetFolder wasn't called before the first Instance().
 */
#include "engine/core/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

namespace engine {
namespace {

std::unique_ptr<Storage>& Current() {
  static std::unique_ptr<Storage> storage;
  return storage;
}

std::function<void()>& WriteFault() {
  static std::function<void()> hook;
  return hook;
}

std::string ErrnoText() { return std::strerror(errno); }

void WriteAll(int fd, std::string_view text, const std::filesystem::path& path) {
  const char* p = text.data();
  size_t left = text.size();
  // One write may take fewer bytes than asked, so the loop moves on by n: of 10 bytes with 4
  // written, 6 are left. A call interrupted by a signal is repeated.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw StorageError("write failed: " + path.string() + ": " + ErrnoText());
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
}

// Flushes the folder entry, so that the rename itself lasts through a power loss. This is best
// effort: the new file is already in place, and a failure here isn't reported.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

Storage::Storage(std::filesystem::path folder) : folder_(std::move(folder)) {
  // The error is dropped here; a folder that can't be created shows up when WriteText can't create
  // its file.
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
}

Storage& Storage::Instance() {
  auto& s = Current();
  if (!s) s = std::make_unique<Storage>(DefaultFolder("team", "escape"));
  return *s;
}

void Storage::SetFolder(const std::filesystem::path& folder) { Current() = std::make_unique<Storage>(folder); }

std::filesystem::path Storage::DefaultFolder(const std::string& org, const std::string& app) {
  if (const char* env = std::getenv("GAME_DATA_DIR"); env && *env) return env;
  if (char* pref = SDL_GetPrefPath(org.c_str(), app.c_str())) {
    std::filesystem::path path(pref);
    SDL_free(pref);
    return path;
  }
  return std::filesystem::temp_directory_path() / app;
}

std::filesystem::path Storage::PathOf(std::string_view name) const { return folder_ / std::string(name); }

bool Storage::Exists(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(name), ec);
}

std::string Storage::ReadText(std::string_view name) const {
  auto path = PathOf(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw StorageError("can't read " + path.string());
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw StorageError("can't read " + path.string());
  std::string text = buffer.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

void Storage::WriteText(std::string_view name, std::string_view text) const {
  auto target = PathOf(name);
  static thread_local std::mt19937 rng{std::random_device{}()};
  std::string tempName(".");
  tempName.append(name).append(".tmp-").append(std::to_string(rng() % 1000000));
  auto temp = folder_ / tempName;

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw StorageError("can't create " + temp.string() + ": " + ErrnoText());
  try {
    // Written in two halves so that the test hook can fail with a part written: 11 bytes go as 5,
    // the hook, then 6. A throw in this block removes the temporary file and leaves the target as
    // it was.
    size_t half = text.size() / 2;
    WriteAll(fd, text.substr(0, half), temp);
    if (WriteFault()) WriteFault()();
    WriteAll(fd, text.substr(half), temp);
    // Flushed before the rename; otherwise the new name could appear after a crash with its
    // contents not yet stored.
    if (::fsync(fd) != 0) throw StorageError("flush failed: " + temp.string() + ": " + ErrnoText());
  } catch (...) {
    ::close(fd);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    throw;
  }
  ::close(fd);
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    // Saved first, since the removal below may change errno.
    std::string reason = ErrnoText();
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    throw StorageError("can't replace " + target.string() + ": " + reason);
  }
  SyncFolder(folder_);
}

void Storage::Rename(std::string_view from, std::string_view to) const {
  std::error_code ec;
  std::filesystem::rename(PathOf(from), PathOf(to), ec);
  if (ec) throw StorageError("can't rename " + PathOf(from).string() + ": " + ec.message());
}

void Storage::SetWriteFaultForTesting(std::function<void()> hook) { WriteFault() = std::move(hook); }

}  // namespace engine
