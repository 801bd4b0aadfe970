/*
 * Tests pointer hits against the object's computed geometry, and registers the two fields that
 * scene data may set; tint stays a runtime value.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/FieldTraits.h"

namespace engine {

bool Graphic::IsRaycastTarget(Vec2 canvasPoint) const {
  return raycastTarget && ComputeGeometry(gameObject()).Contains(canvasPoint);
}

void RegisterGraphicTypes() {
  RegisterComponent<Graphic>("Graphic", [](ComponentType<Graphic>& t) {
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
  });
}

}  // namespace engine
