#pragma once
// The desktop platform on SDL: SDL's preferences path, SDL_OpenURL, SDL's
// clipboard (while the video subsystem runs) and the network interfaces of
// the machine. There is no native share sheet.

#include "engine/platform/Platform.h"

namespace engine::platform::sdl {

class SdlPlatform : public Platform {
 public:
  PlatformKind Kind() const override;
  std::filesystem::path DataFolder(const std::string& org, const std::string& app) const override;
  bool OpenLink(const std::string& url) override;
  bool CopyToClipboard(const std::string& text) override;
  bool Share(const ShareRequest&) override { return false; }
  Reachability InternetReachability() const override;
};

}  // namespace engine::platform::sdl
