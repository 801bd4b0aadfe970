/*
 * Fits the canvas by the smaller ratio and centres it: a 1080 x 1080 output gives scale 0.5625 and
 * x 236.25.
 */
#include "engine/canvas/Viewport.h"

#include <algorithm>

#include "engine/canvas/CanvasGeometry.h"

namespace engine {

Viewport FitCanvas(int width, int height) {
  Viewport v;
  v.outputWidth = width;
  v.outputHeight = height;
  v.scale = std::max(0.f, std::min(width / kCanvasSize.x, height / kCanvasSize.y));
  v.x = (width - kCanvasSize.x * v.scale) / 2;
  v.y = (height - kCanvasSize.y * v.scale) / 2;
  return v;
}

}  // namespace engine
