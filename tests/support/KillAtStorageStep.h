#pragma once
// A kill of the game at one instant of its storage work, for tests that
// restart on what it leaves. Storage steps are the writes (met half done, a
// temporary file partly written) and the removals of files. At the `at`th
// step (from 1) the data folder is copied as it is at that instant; that
// step and every later one fail, as nothing of a dead process reaches the
// disk. Restore() then puts the folder back as the kill left it.

#include <filesystem>

#include "support/TempFolder.h"

namespace testing_support {

class KillAtStorageStep {
 public:
  KillAtStorageStep(std::filesystem::path folder, int at);
  ~KillAtStorageStep();
  KillAtStorageStep(const KillAtStorageStep&) = delete;
  KillAtStorageStep& operator=(const KillAtStorageStep&) = delete;

  // The steps met so far (the killed one and the failed ones after it included).
  int Steps() const { return steps_; }
  bool Killed() const { return steps_ >= at_; }
  // The data folder as it was at the kill; nothing changes without a kill.
  void Restore() const;

 private:
  void Step();

  std::filesystem::path folder_;
  int at_;
  int steps_ = 0;
  TempFolder snapshot_{false};
};

}  // namespace testing_support
