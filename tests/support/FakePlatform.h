/*
 * Queries return the public fields as they stand at the time of the call, so a test can change an
 * answer midway, while actions append to the vectors in call order.
 */
#pragma once
// A platform for tests, installed as the current one while it lives: it
// reports what a test sets and records links, clipboard texts and shares.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace testing_support {

class FakePlatform : public engine::platform::Platform {
 public:
  FakePlatform() { SetCurrent(this); }
  // Clears the current platform instead of bringing back an earlier one, so keep only one instance
  // alive at a time.
  ~FakePlatform() override { SetCurrent(nullptr); }
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  engine::platform::PlatformKind kind = engine::platform::PlatformKind::Other;
  engine::platform::Reachability reachability = engine::platform::Reachability::ReachableViaLocalAreaNetwork;
  std::filesystem::path dataFolder = std::filesystem::temp_directory_path();
  bool hasClipboard = true;
  bool hasShareSheet = false;

  std::vector<std::string> openedLinks;
  std::vector<std::string> clipboard;
  std::vector<engine::platform::ShareRequest> shared;

  engine::platform::PlatformKind Kind() const override { return kind; }
  // Both arguments are ignored: whatever names are passed, the folder is the same.
  std::filesystem::path DataFolder(const std::string&, const std::string&) const override { return dataFolder; }
  bool OpenLink(const std::string& url) override {
    openedLinks.push_back(url);
    return true;
  }
  bool CopyToClipboard(const std::string& text) override {
    // A refused text is not recorded, so with hasClipboard false the call returns false and the
    // list stays as it was.
    if (hasClipboard) clipboard.push_back(text);
    return hasClipboard;
  }
  bool Share(const engine::platform::ShareRequest& request) override {
    if (hasShareSheet) shared.push_back(request);
    return hasShareSheet;
  }
  engine::platform::Reachability InternetReachability() const override { return reachability; }
};

}  // namespace testing_support
