/*
 * Asks SDL itself which subsystems already run and starts just the missing ones, under a lock. The
 * single static instance shuts SDL down when it is destroyed at exit.
 */
#include "engine/platform/sdl/SdlRuntime.h"

#include <SDL.h>

namespace engine::platform::sdl {

SdlRuntime& SdlRuntime::Instance() {
  static SdlRuntime runtime;
  return runtime;
}

bool SdlRuntime::Require(std::uint32_t flags) {
  std::lock_guard lock(mutex_);
  const std::uint32_t missing = flags & ~SDL_WasInit(flags);
  return missing == 0 || SDL_InitSubSystem(missing) == 0;
}

SdlRuntime::~SdlRuntime() { SDL_Quit(); }

}  // namespace engine::platform::sdl
