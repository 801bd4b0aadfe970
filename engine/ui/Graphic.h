#pragma once
// Base of everything drawn on the UI canvas (images, texts, effects). Drawn
// in hierarchy order; a graphic with raycastTarget takes pointer input for
// its object.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class DrawContext;

class Graphic : public Component, public IRaycastTarget {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // Draws into the frame being built. `alpha` is the product of the group
  // opacities above this object.
  virtual void Draw(DrawContext& context, const CanvasGeometry& geometry, float alpha) = 0;

  bool IsRaycastTarget(Vec2 canvasPoint) const override;
};

}  // namespace engine
