#pragma once
// The size of the game's window in window coordinates (the coordinates of
// pointer events) and the reference canvas's letterbox fit in it, the same
// fit the renderer draws with (FitCanvas). Set by whoever opens the window
// or the offscreen display (the app, the test driver) and kept up to date
// by the input system when the window is resized.

#include "engine/canvas/Viewport.h"
#include "engine/core/Math.h"

namespace engine {

inline constexpr Vec2 kDefaultWindowSize{540, 960};

class Screen {
 public:
  static Vec2 Size();
  static void SetSize(Vec2 windowSize);
  // The canvas fitted into the window: PixelToCanvas maps pointer positions.
  static Viewport Fit();
  // A window point on the canvas, and back (the view a camera sees through).
  static Vec2 ToCanvas(Vec2 windowPoint) { return Fit().PixelToCanvas(windowPoint); }
  static Vec2 FromCanvas(Vec2 canvasPoint) { return Fit().CanvasToPixel(canvasPoint); }
};

}  // namespace engine
