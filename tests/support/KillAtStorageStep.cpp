/*
 * Hooks into the storage layer's write fault, counts the steps it reports, copies the folder at
 * the chosen one and throws from then on, so that a test can put that copy back.
 */
#include "support/KillAtStorageStep.h"

#include "engine/platform/Storage.h"

namespace testing_support {
namespace {

// Empties `to` first, so files created after the snapshot do not survive a restore.
void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const auto& entry : std::filesystem::directory_iterator(to)) std::filesystem::remove_all(entry.path());
  for (const auto& entry : std::filesystem::directory_iterator(from))
    std::filesystem::copy(entry.path(), to / entry.path().filename(), std::filesystem::copy_options::recursive);
}

}  // namespace

KillAtStorageStep::KillAtStorageStep(std::filesystem::path folder, int at) : folder_(std::move(folder)), at_(at) {
  engine::Storage::SetWriteFaultForTesting([this] { Step(); });
}

KillAtStorageStep::~KillAtStorageStep() { engine::Storage::SetWriteFaultForTesting(nullptr); }

void KillAtStorageStep::Step() {
  ++steps_;
  if (steps_ < at_) return;
  // Copied before the throw, and only at this step, so later failing steps cannot overwrite the
  // snapshot.
  if (steps_ == at_) CopyFiles(folder_, snapshot_.Path());
  throw engine::StorageError("killed");
}

void KillAtStorageStep::Restore() const {
  if (Killed()) CopyFiles(snapshot_.Path(), folder_);
}

}  // namespace testing_support
