#pragma once
// Where the reference canvas lands in an output of some pixel size: scaled to
// fit whole and centred, with bars on the two sides that are left over.

#include "engine/core/Math.h"

namespace engine {

struct Viewport {
  int outputWidth = 0;
  int outputHeight = 0;
  float x = 0;      // canvas origin in output pixels
  float y = 0;
  float scale = 1;  // output pixels per canvas unit

  Vec2 CanvasToPixel(Vec2 canvas) const { return {x + canvas.x * scale, y + canvas.y * scale}; }
  Vec2 PixelToCanvas(Vec2 pixel) const { return {(pixel.x - x) / scale, (pixel.y - y) / scale}; }
  bool operator==(const Viewport&) const = default;
};

// The canvas fitted into an output of `width` x `height` pixels.
Viewport FitCanvas(int width, int height);

}  // namespace engine
