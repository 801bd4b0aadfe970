#pragma once
// A texture on the renderer with an identity that draw lists compare: the id
// is unique for the process, the version grows whenever the pixels change.

#include <cstdint>
#include <memory>

#include "engine/platform/Graphics.h"

namespace engine {

class Texture {
 public:
  // An opaque texture is drawn without blending while it is not faded (much
  // cheaper in software).
  explicit Texture(std::unique_ptr<platform::RendererTexture> texture, bool opaque = false);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A static texture with the bitmap's pixels; nullptr (error logged) when
  // the renderer refuses it.
  static std::unique_ptr<Texture> FromBitmap(platform::Graphics& graphics, const platform::Bitmap& pixels);

  const platform::RendererTexture& renderer() const { return *texture_; }
  platform::RendererTexture& renderer() { return *texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }
  bool opaque() const { return opaque_; }
  // Call after writing new pixels into the texture.
  void Touch() { ++version_; }

 private:
  std::unique_ptr<platform::RendererTexture> texture_;
  int width_ = 0;
  int height_ = 0;
  bool opaque_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
};

using TexturePtr = std::unique_ptr<Texture>;

}  // namespace engine
