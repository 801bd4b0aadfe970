// Picture files through SDL_image.

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/platform/ImageFiles.h"

namespace engine::platform {
namespace {

// The surface's pixels as ARGB8888; frees the surface.
std::optional<Bitmap> ToBitmap(SDL_Surface* decoded, std::string& error) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  // Done before the check, so the decoded surface is freed whether or not the conversion worked.
  SDL_FreeSurface(decoded);
  if (!s) {
    error = SDL_GetError();
    return std::nullopt;
  }
  std::optional<Bitmap> out(std::in_place, s->w, s->h);
  SDL_LockSurface(s);
  // Copied row by row because a surface's pitch may be larger than its width * 4.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(out->Row(y), static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                static_cast<size_t>(s->w) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace

// The stream reads the caller's bytes in place, so they must stay valid until this returns. Empty
// input fails at the first check. svgSize matters only for SVG, which is drawn at that size.
std::optional<Bitmap> DecodeImage(std::string_view bytes, IntSize svgSize, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // Neither loader closes the stream, so the single close below serves both.
  SDL_Surface* s = IMG_isSVG(rw) ? IMG_LoadSizedSVG_RW(rw, svgSize.width, svgSize.height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!s) {
    error = IMG_GetError();
    return std::nullopt;
  }
  return ToBitmap(s, error);
}

bool WritePng(const Bitmap& bitmap, const std::string& file, std::string& error) {
  // The surface borrows the bitmap's pixels without copying them. Saving only reads them, which is
  // why the const_cast holds, and freeing the surface leaves them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine::platform
