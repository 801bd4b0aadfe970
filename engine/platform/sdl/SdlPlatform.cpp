/*
 * Answers the engine's questions to the system mostly by passing them to SDL, through one shared
 * object made on first use. Failures are logged and reported as false, except that a missing data
 * folder is replaced by a temporary one.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/posix/NetworkInterfaces.h"

namespace engine::platform {

Platform& SystemPlatform() {
  static sdl::SdlPlatform platform;
  return platform;
}

namespace sdl {

PlatformKind SdlPlatform::Kind() const {
  // SDL_GetPlatform() names the system: "Android", "iOS", "Linux", "Windows", ...
  const std::string name = SDL_GetPlatform();
  if (name == "Android") return PlatformKind::Android;
  if (name == "iOS") return PlatformKind::IOS;
  return PlatformKind::Other;
}

std::filesystem::path SdlPlatform::DataFolder(const std::string& org, const std::string& app) const {
  // SDL creates the folder if need be and hands over the string, which has to be freed with
  // SDL_free.
  if (char* pref = SDL_GetPrefPath(org.c_str(), app.c_str())) {
    std::filesystem::path path(pref);
    SDL_free(pref);
    return path;
  }
  log::Warning(std::string("no per-user data folder (") + SDL_GetError() + "); using the temporary folder");
  std::filesystem::path path = std::filesystem::temp_directory_path() / app;
  // With an error code, a failure to create the folder does not throw; the path is returned all
  // the same.
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return path;
}

bool SdlPlatform::OpenLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::Error("OpenURL: the system could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool SdlPlatform::CopyToClipboard(const std::string& text) {
  // SDL's clipboard belongs to the video subsystem, so that is checked before the text is offered.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(text.c_str()) != 0) {
    log::Warning("Clipboard: can't copy the text, no clipboard is available");
    return false;
  }
  return true;
}

Reachability SdlPlatform::InternetReachability() const {
  return ClassifyReachability(posix::SystemNetworkInterfaces());
}

}  // namespace sdl
}  // namespace engine::platform
