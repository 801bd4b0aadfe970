#pragma once
// The platform of runs without a screen (the test driver, scripted runs):
// links are recorded and logged instead of being handed to the system, as
// sounds are recorded instead of played; everything else is the system's
// platform. Installed as the current platform while it lives, unless another
// one (a test's fake) was installed before it.

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine::platform {

class LinkRecorder : public Platform {
 public:
  LinkRecorder();
  ~LinkRecorder() override;
  LinkRecorder(const LinkRecorder&) = delete;
  LinkRecorder& operator=(const LinkRecorder&) = delete;

  // The links asked for, oldest first.
  const std::vector<std::string>& opened() const { return opened_; }

  PlatformKind Kind() const override { return SystemPlatform().Kind(); }
  std::filesystem::path DataFolder(const std::string& org, const std::string& app) const override {
    return SystemPlatform().DataFolder(org, app);
  }
  // Records and logs `url`; true.
  bool OpenLink(const std::string& url) override;
  bool CopyToClipboard(const std::string& text) override { return SystemPlatform().CopyToClipboard(text); }
  bool Share(const ShareRequest& request) override { return SystemPlatform().Share(request); }
  Reachability InternetReachability() const override { return SystemPlatform().InternetReachability(); }

 private:
  bool installed_ = false;
  std::vector<std::string> opened_;
};

}  // namespace engine::platform
