#pragma once
// The services of the system the game runs on, behind one object that the
// engine and the game reach: the per-user data folder, opening links, the
// clipboard, a native share sheet, which platform this is, and internet
// reachability. The system's own implementation comes with the platform port
// (engine/platform/sdl/ on desktops); tests install a fake with SetCurrent.
//
//   engine::platform::Platform::Current().OpenLink("https://example.com");

#include <filesystem>
#include <string>

#include "engine/platform/Reachability.h"

namespace engine::platform {

enum class PlatformKind { Android, IOS, Other };

struct ShareRequest {
  std::string title;
  std::string subject;
  std::string text;  // empty: no text
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The installed platform, else the system's.
  static Platform& Current();
  // Installs `platform` (not owned; it must outlive its use); nullptr goes
  // back to the system's.
  static void SetCurrent(Platform* platform);
  // The installed platform, nullptr when the system's serves.
  static Platform* Installed();

  virtual PlatformKind Kind() const = 0;

  // The writable per-user folder of the application, created if missing.
  virtual std::filesystem::path DataFolder(const std::string& org, const std::string& app) const = 0;

  // Hands `url` to the system (browser or store) as it is. False, with the
  // reason logged, when the system cannot open it.
  virtual bool OpenLink(const std::string& url) = 0;

  // Puts `text` on the clipboard. False, with the reason logged, when there
  // is no clipboard.
  virtual bool CopyToClipboard(const std::string& text) = 0;

  // Shows the system's share sheet. False when the platform has none (the
  // caller then offers its own).
  virtual bool Share(const ShareRequest& request) = 0;

  virtual Reachability InternetReachability() const = 0;

  // Called after every completed write to the data folder. A port whose
  // folder lives elsewhere stores it there now (the web: IndexedDB), so a
  // page closed a moment after a save keeps it.
  virtual void DataWritten() {}
};

// The platform of the running system, defined by the platform port.
Platform& SystemPlatform();

}  // namespace engine::platform
