#pragma once
// A fresh temporary folder for one test, removed afterwards. Optionally made
// the persistent data folder of the process while it lives.

#include <filesystem>

namespace testing_support {

class TempFolder {
 public:
  explicit TempFolder(bool useAsPersistentData = true);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
