#pragma once
// What a Graphic draws with: it adds commands to the frame's draw list in
// output pixels, and reaches the renderer's caches (sprites, text, masks).
// Positions are given in the drawn object's own rectangle (unrotated and
// unscaled, 0,0 at its top-left corner); the object's rotation and scale and
// the canvas-to-output mapping are applied here.

#include <string>

#include "engine/canvas/CanvasGeometry.h"
#include "engine/canvas/Viewport.h"
#include "engine/core/Math.h"
#include "engine/platform/Graphics.h"
#include "engine/render/DrawList.h"

namespace engine {

class Texture;
class SpriteCache;
class TextCache;
class DissolveMasks;

struct RenderCaches {
  SpriteCache& sprites;
  TextCache& texts;
  DissolveMasks& masks;
};

class DrawContext {
 public:
  DrawContext(const Viewport& viewport, DrawList& list, RenderCaches caches);

  const Viewport& viewport() const { return viewport_; }
  // Output pixels per canvas unit.
  float PixelsPerUnit() const { return viewport_.scale; }
  // The size in output pixels of a local size of an object, its scale included.
  Vec2 PixelSize(const CanvasGeometry& geometry, Vec2 localSize) const;

  // All of `texture` (or `source` of it) over `local`, tinted by `color`.
  // `snap` puts an unrotated, unscaled texture 1:1 on whole pixels (text).
  void DrawTexture(const Texture& texture, const CanvasGeometry& geometry, Rect local, Color color,
                   const platform::PixelRect* source = nullptr, bool snap = false);
  void Fill(const CanvasGeometry& geometry, Rect local, Color color);
  // The sprite at resource `path` over the object's rectangle, stretched or,
  // with `preserveAspect`, fitted inside it and centred. Nothing is drawn
  // while the sprite loads.
  // Asks for the sprite at its drawn size without drawing it (warms the cache).
  void PrepareSprite(const std::string& path, const CanvasGeometry& geometry);
  void DrawSprite(const std::string& path, const CanvasGeometry& geometry, Color color, bool preserveAspect);
  // Sprites this frame would have drawn but that are still loading.
  int PicturesLoading() const { return picturesLoading_; }

  SpriteCache& sprites() { return caches_.sprites; }
  TextCache& texts() { return caches_.texts; }
  DissolveMasks& masks() { return caches_.masks; }

 private:
  DrawCommand Place(const CanvasGeometry& geometry, Rect local, Color color) const;

  Viewport viewport_;
  DrawList& list_;
  RenderCaches caches_;
  int picturesLoading_ = 0;
};

}  // namespace engine
