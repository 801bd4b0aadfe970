#pragma once
// A texture on the renderer with an identity that draw lists compare: the id
// is unique for the process, the version grows whenever the pixels change.

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace engine {

class Texture {
 public:
  // Takes ownership of `texture`. An opaque texture is drawn without
  // blending while it is not faded (much cheaper in software).
  explicit Texture(SDL_Texture* texture, bool opaque = false);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A static texture with the surface's pixels; nullptr (error logged) when
  // the renderer refuses it.
  static std::unique_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }
  bool opaque() const { return opaque_; }
  // Call after writing new pixels into the texture.
  void Touch() { ++version_; }

 private:
  SDL_Texture* texture_;
  int width_ = 0;
  int height_ = 0;
  bool opaque_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
};

using TexturePtr = std::unique_ptr<Texture>;

}  // namespace engine
