#pragma once
// The window's size in pixels and how the 1080 x 1920 reference canvas is
// fitted into it: scaled uniformly to fit, centred, with bars on the sides
// that do not match (letterboxing). The renderer, the pointer input and the
// camera all map through CanvasViewport so that they agree.

#include "engine/core/Math.h"

namespace engine {

inline constexpr Vec2 kDefaultWindowSize{540, 960};

struct CanvasViewport {
  float scale = 0.5f;  // screen pixels per canvas unit
  Vec2 offset;         // screen position of the canvas's top-left corner

  // The fit for a window of the given size in pixels.
  static CanvasViewport Fit(Vec2 windowSize);

  Vec2 ScreenToCanvas(Vec2 screenPoint) const;
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;
  // Where the whole canvas lies on the screen.
  Rect CanvasOnScreen() const;
};

// The size of the game's window, set by whoever owns the window (the
// renderer, the app) and kept up to date by the input system on resizes.
class Screen {
 public:
  static Vec2 Size();
  static void SetSize(Vec2 pixels);
  static CanvasViewport Viewport() { return CanvasViewport::Fit(Size()); }
};

}  // namespace engine
