#include "game/services/Device.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace game {
namespace {

Device::UrlOpener& Opener() {
  static Device::UrlOpener opener;
  return opener;
}

bool OpenInSystemBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    engine::log::Error("OpenURL: the system could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace

RuntimePlatform Device::Platform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IOS) && TARGET_OS_IOS
  return RuntimePlatform::IPhonePlayer;
#else
  return RuntimePlatform::Other;
#endif
}

bool IsWebLink(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"})
    if (url.size() > scheme.size() && url.starts_with(scheme)) return true;
  return false;
}

bool Device::OpenURL(const std::string& url) {
  if (!IsWebLink(url)) {
    engine::log::Error("OpenURL: refused \"" + url + "\": only http and https links are opened");
    return false;
  }
  engine::log::Info("OpenURL:" + url);
  return Opener() ? Opener()(url) : OpenInSystemBrowser(url);
}

void Device::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

bool Device::CopyToClipboard(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(text.c_str()) != 0) {
    engine::log::Warning("Clipboard: can't copy the text, no clipboard is available");
    return false;
  }
  return true;
}

}  // namespace game
