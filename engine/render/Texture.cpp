/*
 * Wraps a renderer texture with its size, opacity and a process-wide id; FromBitmap creates one
 * from pixels.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> gNextId{1};
}  // namespace

// `texture` must not be null. texture_ is declared first, so the sizes are read from the member
// after the move, not from the emptied parameter.
Texture::Texture(std::unique_ptr<platform::RendererTexture> texture, bool opaque)
    : texture_(std::move(texture)),
      width_(texture_->Size().width),
      height_(texture_->Size().height),
      opaque_(opaque),
      id_(gNextId++) {}

std::unique_ptr<Texture> Texture::FromBitmap(platform::Graphics& graphics, const platform::Bitmap& pixels) {
  std::unique_ptr<platform::RendererTexture> t = graphics.CreateTexture(pixels);
  if (!t) {
    log::Error("cannot create a texture: " + graphics.LastError());
    return nullptr;
  }
  return std::make_unique<Texture>(std::move(t), pixels.Opaque());
}

}  // namespace engine
