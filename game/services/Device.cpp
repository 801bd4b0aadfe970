/*
 * Maps the engine's platform kind to the game's own enum and forwards link and clipboard requests
 * to the current platform object. OpenURL passes each link through IsWebLink first, so a refused
 * link never reaches the platform.
 */
#include "game/services/Device.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace game {
namespace {

using engine::platform::Platform;
using engine::platform::PlatformKind;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // The length test must come first: std::equal reads as many characters of the text as the prefix
  // has.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // std::tolower is undefined for negative values, which a plain char can hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

RuntimePlatform Device::Platform() {
  switch (Platform::Current().Kind()) {
    case PlatformKind::Android: return RuntimePlatform::Android;
    case PlatformKind::IOS: return RuntimePlatform::IPhonePlayer;
    case PlatformKind::Other: break;
  }
  return RuntimePlatform::Other;
}

bool IsWebLink(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"})
    if (url.size() > scheme.size() && StartsWithIgnoringCase(url, scheme)) return true;
  return false;
}

bool Device::OpenURL(const std::string& url) {
  if (!IsWebLink(url)) {
    engine::log::Error("OpenURL: refused \"" + url + "\": only http and https links are opened");
    return false;
  }
  engine::log::Info("OpenURL:" + url);
  return Platform::Current().OpenLink(url);
}

bool Device::CopyToClipboard(const std::string& text) { return Platform::Current().CopyToClipboard(text); }

}  // namespace game
