/*
 * Reads and replaces whole files in one folder, with a process-wide instance made on first use. A
 * write clears leftovers of the same name, fills and flushes a temporary file, renames it over the
 * target, flushes the folder and tells the platform last. One lock, shared by all instances, makes
 * reads, writes and removals take turns. Two replaceable hooks let tests make a write, a removal
 * or the folder flush fail.
 */
#include "engine/platform/Storage.h"

#include <cctype>
#include <memory>
#include <mutex>
#include <random>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/posix/DurableFiles.h"

namespace engine {
namespace {

constexpr std::string_view kTempMarker = ".tmp-";

std::unique_ptr<Storage>& Current() {
  static std::unique_ptr<Storage> storage;
  return storage;
}

std::function<void()>& WriteFault() {
  static std::function<void()> hook;
  return hook;
}

std::function<std::string()>& FolderSyncFault() {
  static std::function<std::string()> hook;
  return hook;
}

// Reads and writes of the process take turns, so a temporary file found by
// a read or a write is never one that is being written right now.
std::mutex& FileLock() {
  static std::mutex lock;
  return lock;
}

std::string TempPrefix(std::string_view name) { return "." + std::string(name) + std::string(kTempMarker); }

// Digits alone must follow the prefix: for "Event", ".Event.tmp-123456" matches, while
// ".Event.tmp-" and ".Event.tmp-12a" do not and are left alone.
bool IsTempOf(const std::string& fileName, const std::string& prefix) {
  if (fileName.size() <= prefix.size() || !fileName.starts_with(prefix)) return false;
  for (size_t i = prefix.size(); i < fileName.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(fileName[i]))) return false;
  return true;
}

// Temporary files of `name` left by writes that never finished.
void RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view name) {
  const std::string prefix = TempPrefix(name);
  std::error_code ec;
  // Errors end the loop quietly, so a folder that cannot be listed does not stop the read or write
  // that asked for the clean-up.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsTempOf(it->path().filename().string(), prefix)) continue;
    std::error_code removed;
    if (std::filesystem::remove(it->path(), removed))
      log::Info("storage: removed " + it->path().string() + ", left by an unfinished write");
  }
}

std::string FolderSyncFailure(const std::filesystem::path& folder) {
  if (FolderSyncFault())
    if (std::string reason = FolderSyncFault()(); !reason.empty()) return reason;
  return posix::SyncFolder(folder);
}

}  // namespace

Storage::Storage(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  // The error is dropped, so a constructed Storage does not prove that its folder exists.
  std::filesystem::create_directories(folder_, ec);
}

Storage& Storage::Instance() {
  auto& s = Current();
  // The folder is settled here, at the first use: GAME_DATA_DIR or a platform set later has no
  // effect on it.
  if (!s) s = std::make_unique<Storage>(DefaultFolder("team", "escape"));
  return *s;
}

void Storage::SetFolder(const std::filesystem::path& folder) { Current() = std::make_unique<Storage>(folder); }

std::filesystem::path Storage::DefaultFolder(const std::string& org, const std::string& app) {
  // An empty variable counts as unset.
  if (const char* env = std::getenv("GAME_DATA_DIR"); env && *env) return env;
  return platform::Platform::Current().DataFolder(org, app);
}

std::filesystem::path Storage::PathOf(std::string_view name) const { return folder_ / std::string(name); }

bool Storage::Exists(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(name), ec);
}

std::string Storage::ReadText(std::string_view name) const {
  std::lock_guard lock(FileLock());
  RemoveStaleTemporaries(folder_, name);
  auto path = PathOf(name);
  auto read = ReadWholeFile(path);
  if (!read) throw StorageError("can't read " + path.string());
  std::string text = std::move(*read);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

void Storage::WriteText(std::string_view name, std::string_view text) const {
  std::lock_guard lock(FileLock());
  RemoveStaleTemporaries(folder_, name);
  auto target = PathOf(name);
  // Each thread seeds its own generator once. The remainder below gives a suffix from 0 to 999999,
  // the digits-only form that IsTempOf recognises: a draw of 7123456 becomes 123456, and 3000042
  // becomes 42.
  static thread_local std::mt19937 rng{std::random_device{}()};
  auto temp = folder_ / (TempPrefix(name) + std::to_string(rng() % 1000000));
  try {
    // Must be flushed before the rename; otherwise a power cut could leave the target's name on
    // contents that never reached the disk.
    posix::WriteSynced(temp, text, WriteFault());
    std::filesystem::rename(temp, target);
  } catch (const std::filesystem::filesystem_error& e) {
    // A separate error code keeps a failed clean-up from hiding the error being reported.
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    throw StorageError("can't replace " + target.string() + ": " + e.code().message());
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    // Whatever WriteSynced or the test hook threw reaches the caller unchanged.
    throw;
  }
  // The rename has already happened and readers get the new text, so throwing here would report a
  // finished write as failed.
  if (std::string reason = FolderSyncFailure(folder_); !reason.empty())
    log::Warning("storage: " + target.string() + " was written, but flushing its folder failed (" + reason +
                 "); the change may not survive a power cut");
  // Runs with the file lock still held. An override of DataWritten must not call ReadText,
  // WriteText or Remove, because std::mutex cannot be locked twice by one thread.
  platform::Platform::Current().DataWritten();
}

void Storage::Rename(std::string_view from, std::string_view to) const {
  std::error_code ec;
  // A file that already has the new name is replaced; a missing source sets the error and so
  // throws.
  std::filesystem::rename(PathOf(from), PathOf(to), ec);
  if (ec) throw StorageError("can't rename " + PathOf(from).string() + ": " + ec.message());
  platform::Platform::Current().DataWritten();
}

void Storage::Remove(std::string_view name) const {
  std::lock_guard lock(FileLock());
  if (WriteFault()) WriteFault()();
  std::error_code ec;
  std::filesystem::remove(PathOf(name), ec);
  if (ec) throw StorageError("can't remove " + PathOf(name).string() + ": " + ec.message());
}

void Storage::RemoveUnfinishedWrites(std::string_view name) const {
  std::lock_guard lock(FileLock());
  RemoveStaleTemporaries(folder_, name);
}

void Storage::SetWriteFaultForTesting(std::function<void()> hook) { WriteFault() = std::move(hook); }

void Storage::SetFolderSyncFaultForTesting(std::function<std::string()> hook) { FolderSyncFault() = std::move(hook); }

}  // namespace engine
