#pragma once
// Base of everything drawn on the UI canvas (images, texts, effects). Drawn
// in hierarchy order; a graphic with raycastTarget takes pointer input for
// its object.

#include "engine/canvas/CanvasGeometry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class DrawContext;

class Graphic : public Component, public IRaycastTarget {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Multiplies `color` when drawn; widgets set it for their visual states
  // (pressed, disabled, check mark off). Not scene data.
  Color tint = Color::White();

  // color x tint, its alpha multiplied by `alpha`: what is drawn.
  Color DrawColor(float alpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
  }

  // Draws into the frame being built. `alpha` is the product of the group
  // opacities above this object.
  virtual void Draw(DrawContext& context, const CanvasGeometry& geometry, float alpha) = 0;
  // Called instead of Draw while the graphic is fully transparent, so that
  // what it shows (its picture) is ready before it fades in.
  virtual void Prepare(DrawContext&, const CanvasGeometry&) {}

  bool IsRaycastTarget(Vec2 canvasPoint) const override;
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterGraphicTypes();

}  // namespace engine
