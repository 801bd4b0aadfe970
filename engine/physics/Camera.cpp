#include "engine/physics/Camera.h"

#include "engine/input/Screen.h"
#include "engine/scene/FieldTraits.h"

namespace engine {

Vec2 Camera::ScreenToCanvas(Vec2 screenPoint) const { return Screen::Fit().PixelToCanvas(screenPoint); }

Vec2 Camera::CanvasToScreen(Vec2 canvasPoint) const { return Screen::Fit().CanvasToPixel(canvasPoint); }

void RegisterCameraTypes() {
  RegisterComponent<Camera>("Camera", [](ComponentType<Camera>&) {});
}

}  // namespace engine
