/*
 * Turns rectangles in an object's own space into draw commands in output pixels and appends them
 * to the frame's list, so painting order is call order. Place does the geometry that textures and
 * fills share; DrawSprite first asks the sprite cache for a raster of the drawn size, then goes
 * through DrawTexture. A command that would show nothing is dropped before it reaches the list.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"

namespace engine {
DrawContext::DrawContext(const Viewport& viewport, DrawList& list, RenderCaches caches)
    : viewport_(viewport), list_(list), caches_(caches) {}

Vec2 DrawContext::PixelSize(const CanvasGeometry& geometry, Vec2 localSize) const {
  return {std::abs(localSize.x * geometry.scale.x) * viewport_.scale,
          std::abs(localSize.y * geometry.scale.y) * viewport_.scale};
}

DrawCommand DrawContext::Place(const CanvasGeometry& g, Rect local, Color color) const {
  // The object's top-left corner before rotation (scale applied), then the
  // local rectangle in that unrotated frame, rotated about the pivot.
  Vec2 origin = g.pivot + RotateVector(g.corners[0] - g.pivot, -g.rotation);
  Vec2 topLeft = origin + Vec2{local.x, local.y} * g.scale;
  Vec2 size = Vec2{local.width, local.height} * g.scale;
  DrawCommand c;
  // A negative scale gives a negative size: the flip is noted and the corner moved to the real
  // left or top edge, so dest stays positive. At x scale -1 a width of 100 starting at x 300 moves
  // the corner to 200. The centre below is measured from the moved corner.
  c.flipX = size.x < 0;
  c.flipY = size.y < 0;
  if (c.flipX) topLeft.x += size.x;
  if (c.flipY) topLeft.y += size.y;
  Vec2 p = viewport_.CanvasToPixel(topLeft);
  c.dest = {p.x, p.y, std::abs(size.x) * viewport_.scale, std::abs(size.y) * viewport_.scale};
  c.center = (g.pivot - topLeft) * viewport_.scale;
  c.rotation = g.rotation;
  c.color = ToRgba8(color);
  return c;
}

void DrawContext::DrawTexture(const Texture& texture, const CanvasGeometry& geometry, Rect local, Color color,
                              const platform::PixelRect* source, bool snap) {
  DrawCommand c = Place(geometry, local, color);
  // Tested after rounding to 8 bits: an alpha of 0.001 has become 0 by now.
  if (c.color.a == 0 || c.dest.width <= 0 || c.dest.height <= 0) return;
  c.texture = &texture;
  c.textureId = texture.id();
  c.textureVersion = texture.version();
  if (source) c.source = *source;
  if (snap && c.rotation == 0 && std::abs(geometry.scale.x) == 1 && std::abs(geometry.scale.y) == 1) {
    c.snap = true;
    c.dest = {std::round(c.dest.x), std::round(c.dest.y), static_cast<float>(source ? source->width : texture.width()),
              static_cast<float>(source ? source->height : texture.height())};
    c.center = {0, 0};
  }
  list_.commands.push_back(c);
}

void DrawContext::Fill(const CanvasGeometry& geometry, Rect local, Color color) {
  DrawCommand c = Place(geometry, local, color);
  if (c.color.a == 0 || c.dest.width <= 0 || c.dest.height <= 0) return;
  list_.commands.push_back(c);
}

void DrawContext::PrepareSprite(const std::string& path, const CanvasGeometry& geometry) {
  caches_.sprites.Get(path, PixelSize(geometry, geometry.size));
}

void DrawContext::DrawSprite(const std::string& path, const CanvasGeometry& geometry, Color color, bool preserveAspect) {
  // Asked for even when the colour is clear, so a sprite about to fade in is already loading.
  const Texture* texture = caches_.sprites.Get(path, PixelSize(geometry, geometry.size));
  if (!texture && color.a > 0 && caches_.sprites.IsLoading(path)) ++picturesLoading_;
  if (!texture || color.a <= 0) return;
  Rect local{0, 0, geometry.size.x, geometry.size.y};
  if (preserveAspect && texture->width() > 0 && texture->height() > 0) {
    // A 50 x 50 texture in a 200 x 100 box: fit is min(4, 2) = 2, so it is drawn 100 x 100 at x
    // 50.
    float fit = std::min(local.width / texture->width(), local.height / texture->height());
    float w = texture->width() * fit, h = texture->height() * fit;
    local = {(local.width - w) / 2, (local.height - h) / 2, w, h};
  }
  DrawTexture(*texture, geometry, local, color);
}

}  // namespace engine
