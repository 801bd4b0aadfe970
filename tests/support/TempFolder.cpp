/*
 * Names, creates and recursively deletes the folder.
 */
#include "support/TempFolder.h"

#include <atomic>
#include <random>
#include <string>

#include "engine/platform/Storage.h"

namespace testing_support {

TempFolder::TempFolder(bool useAsPersistentData) {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The counter keeps names distinct within one process even if rd() repeats a value.
  path_ = std::filesystem::temp_directory_path() /
          ("escape-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
  if (useAsPersistentData) engine::Storage::SetFolder(path_);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
