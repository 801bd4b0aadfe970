#include "engine/render/Texture.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> gNextId{1};
}

Texture::Texture(SDL_Texture* texture) : texture_(texture), id_(gNextId++) {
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
  return std::make_unique<Texture>(t);
}

}  // namespace engine
