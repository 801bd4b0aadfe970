/*
 * Shows the error box through SDL, without a parent window; SDL returns 0 on success.
 */
#include <SDL.h>

#include "engine/platform/Dialogs.h"

namespace engine::platform {

bool ShowErrorMessage(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace engine::platform
