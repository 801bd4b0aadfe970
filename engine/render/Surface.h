#pragma once
// Owning handles for SDL surfaces.

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace engine
