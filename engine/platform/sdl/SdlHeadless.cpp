/*
 * Makes SDL run without a display or sound device. The driver hints are set before video starts,
 * because SDL chooses its driver at that moment.
 */
#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/platform/Headless.h"
#include "engine/platform/sdl/SdlRuntime.h"

namespace engine::platform {

void UseDummyDevices() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (!sdl::SdlRuntime::Instance().Require(SDL_INIT_VIDEO))
    throw std::runtime_error(std::string("SDL video not started: ") + SDL_GetError());
}

}  // namespace engine::platform
