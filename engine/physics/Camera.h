#pragma once
// The view through which screen points reach the canvas: the letterbox fit
// of the reference canvas into the window (Screen). A ray through a screen
// point meets the canvas at ScreenToCanvas(point); 2D queries take that point.
// Placed in scenes so that components can name the camera they use.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  Vec2 ScreenToCanvas(Vec2 screenPoint) const;
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterCameraTypes();

}  // namespace engine
