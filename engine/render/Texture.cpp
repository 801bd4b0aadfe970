#include "engine/render/Texture.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> gNextId{1};

// True when every pixel of a 32-bit surface with alpha is fully opaque, or
// the surface has no alpha at all.
bool Opaque(SDL_Surface* s) {
  const Uint32 mask = s->format->Amask;
  if (!mask) return true;
  if (s->format->BytesPerPixel != 4) return false;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & mask) != mask) return false;
  }
  return true;
}

}  // namespace

Texture::Texture(SDL_Texture* texture, bool opaque) : texture_(texture), opaque_(opaque), id_(gNextId++) {
  SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
}

Texture::~Texture() { SDL_DestroyTexture(texture_); }

std::unique_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  if (!t) {
    log::Error(std::string("cannot create a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return std::make_unique<Texture>(t, Opaque(surface));
}

}  // namespace engine
