/*
 * Holds the window size and computes the letterbox mapping between window pixels and canvas units,
 * in both directions.
 */
#include "engine/input/Screen.h"

#include <algorithm>

#include "engine/ui/Layout.h"

namespace engine {
namespace {
Vec2 gSize = kDefaultWindowSize;
}

CanvasViewport CanvasViewport::Fit(Vec2 windowSize) {
  CanvasViewport v;
  // The tighter axis decides: a 1000 x 960 window gives min(0.93, 0.5) = 0.5, so the canvas is 540
  // wide with 230 pixel bars left and right.
  v.scale = std::max(0.f, std::min(windowSize.x / kCanvasSize.x, windowSize.y / kCanvasSize.y));
  v.offset = (windowSize - kCanvasSize * v.scale) * 0.5f;
  return v;
}

Vec2 CanvasViewport::ScreenToCanvas(Vec2 screenPoint) const {
  // A window without area has scale 0, which cannot be inverted.
  if (scale <= 0) return {};
  return (screenPoint - offset) * (1 / scale);
}

Vec2 CanvasViewport::CanvasToScreen(Vec2 canvasPoint) const { return offset + canvasPoint * scale; }

Rect CanvasViewport::CanvasOnScreen() const {
  return {offset.x, offset.y, kCanvasSize.x * scale, kCanvasSize.y * scale};
}

Vec2 Screen::Size() { return gSize; }
void Screen::SetSize(Vec2 pixels) { gSize = pixels; }

}  // namespace engine
