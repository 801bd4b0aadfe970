/*
 * Replays a draw list on the graphics back end, to the screen with Present or into a bitmap with
 * Render. Both go through Execute, which clears to opaque black and then draws the commands in
 * list order, so later ones cover earlier ones.
 */
#include "engine/render/Display.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

Display::Display(const platform::DisplayOptions& options) : graphics_(platform::OpenGraphics(options)) {}

Display::~Display() = default;

void Display::Execute(const DrawList& list) {
  platform::Graphics& g = *graphics_;
  g.Clear({0, 0, 0, 255});
  for (const DrawCommand& c : list.commands) {
    if (!c.texture) {
      g.FillRect(c.dest, c.rotation, c.center, c.color);
      continue;
    }
    platform::TextureDraw draw;
    draw.source = c.source;
    draw.dest = c.dest;
    draw.center = c.center;
    draw.rotation = c.rotation;
    draw.flipX = c.flipX;
    draw.flipY = c.flipY;
    draw.color = c.color;
    // Blending is skipped only where it could change nothing: an opaque texture, full alpha and no
    // rotation. A tint with alpha 254 already needs it.
    draw.blend = !(c.texture->opaque() && c.color.a == 255 && c.rotation == 0);
    g.DrawTexture(c.texture->renderer(), draw);
  }
}

void Display::Present(const DrawList& list) {
  Execute(list);
  graphics_->Present();
}

std::optional<platform::Bitmap> Display::Render(const DrawList& list) {
  if (!graphics_->BeginCapture({list.outputWidth, list.outputHeight})) {
    log::Error("cannot create a render target: " + graphics_->LastError());
    return std::nullopt;
  }
  Execute(list);
  std::optional<platform::Bitmap> out = graphics_->EndCapture();
  if (!out) log::Error("cannot read the drawn pixels: " + graphics_->LastError());
  return out;
}

}  // namespace engine
