#pragma once
// The few facts and services of the device the game asks for, through the
// engine's platform (engine/platform/Platform.h): the running platform,
// opening a web link in the system's browser and copying text to the
// clipboard.

#include <string>
#include <string_view>

namespace game {

enum class RuntimePlatform { Android, IPhonePlayer, Other };

struct Device {
  // The platform this build runs on.
  static RuntimePlatform Platform();

  // Opens an http or https link in the system's browser; any other link is
  // logged and refused. True when the link was handed over.
  static bool OpenURL(const std::string& url);

  // Puts `text` on the system clipboard; logs and returns false when there
  // is no clipboard.
  static bool CopyToClipboard(const std::string& text);
};

// True for links that OpenURL opens: "http://..." or "https://..." (the
// scheme in any case) with something after the scheme.
bool IsWebLink(std::string_view url);

}  // namespace game
