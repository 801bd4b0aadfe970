/*
 * Keeps one window size for the whole process and computes the canvas fit from it at each request.
 */
#include "engine/canvas/Screen.h"

#include <cmath>

namespace engine {
namespace {
Vec2 gSize = kDefaultWindowSize;
}

Vec2 Screen::Size() { return gSize; }
void Screen::SetSize(Vec2 windowSize) { gSize = windowSize; }

Viewport Screen::Fit() {
  return FitCanvas(static_cast<int>(std::lround(gSize.x)), static_cast<int>(std::lround(gSize.y)));
}

}  // namespace engine
