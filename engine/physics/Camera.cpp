/*
 * Forwards both conversions to Screen, so cameras hold no view of their own and register without
 * fields.
 */
#include "engine/physics/Camera.h"

#include "engine/canvas/Screen.h"
#include "engine/scene/FieldTraits.h"

namespace engine {

Vec2 Camera::ScreenToCanvas(Vec2 screenPoint) const { return Screen::ToCanvas(screenPoint); }

Vec2 Camera::CanvasToScreen(Vec2 canvasPoint) const { return Screen::FromCanvas(canvasPoint); }

void RegisterCameraTypes() {
  RegisterComponent<Camera>("Camera", [](ComponentType<Camera>&) {});
}

}  // namespace engine
