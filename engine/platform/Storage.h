#pragma once
// The persistent data folder: a per-install writable folder with whole-file
// UTF-8 reads and atomic whole-file writes.
//
// A write goes to a temporary file beside its target (".Event.tmp-123456"
// for "Event"); a process killed during a write leaves that file behind. The
// next read or write of the same name removes such leftovers.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Storage {
 public:
  explicit Storage(std::filesystem::path folder);

  // The folder used by the running process. Until SetFolder is called it is
  // DefaultFolder().
  static Storage& Instance();
  static void SetFolder(const std::filesystem::path& folder);

  // The folder from the environment variable GAME_DATA_DIR when set, else
  // the platform's per-user data folder for the given organisation and
  // application.
  static std::filesystem::path DefaultFolder(const std::string& org, const std::string& app);

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;

  // Whole file as UTF-8; a leading byte-order mark is dropped.
  // Throws StorageError when the file cannot be read.
  std::string ReadText(std::string_view name) const;

  // Replaces the whole file atomically: the text goes to a temporary file in
  // the same folder, is flushed to disk and renamed over the old file, so a
  // crash leaves either the old or the new content. Throws StorageError.
  // A failed flush of the folder afterwards (the rename may not survive a
  // power cut) is logged as a warning; the write itself stands.
  void WriteText(std::string_view name, std::string_view text) const;

  // Moves a file to a new name in the same folder (keeps it, never deletes).
  void Rename(std::string_view from, std::string_view to) const;

  // Deletes the file; a missing file is no error. Throws StorageError.
  void Remove(std::string_view name) const;

  // Deletes the temporary files that unfinished writes of `name` left.
  void RemoveUnfinishedWrites(std::string_view name) const;

  // Test hook: called after the temporary file has been partly written, and
  // before a file is removed; a throwing hook simulates a crash or a full
  // disk in the middle of a write (or a removal that never happens).
  static void SetWriteFaultForTesting(std::function<void()> hook);
  // Test hook: returns why the folder flush after a write fails; an empty
  // reason (or no hook) lets the real flush run.
  static void SetFolderSyncFaultForTesting(std::function<std::string()> hook);

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
