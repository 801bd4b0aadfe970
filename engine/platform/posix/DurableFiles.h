#pragma once
// Whole-file writes that reach the disk, on POSIX file descriptors.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine::posix {

// Creates (or truncates) `file`, writes `text` and flushes it to the disk.
// `midWrite` runs after the first half is written (a test hook; may throw).
// Throws StorageError; a file left half-written is the caller's to remove.
void WriteSynced(const std::filesystem::path& file, std::string_view text, const std::function<void()>& midWrite);

// Flushes the folder's entries (a rename into it) to the disk. Returns the
// reason when that fails, else an empty string.
std::string SyncFolder(const std::filesystem::path& folder);

}  // namespace engine::posix
