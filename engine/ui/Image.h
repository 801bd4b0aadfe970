#pragma once
// A picture (or, without one, a plain rectangle) in its object's rectangle,
// tinted by `color`, turned and scaled with its object.

#include "engine/core/SpriteRef.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  SpriteRef sprite;
  bool preserveAspect = false;  // fit the picture inside the rectangle, centred

  void Draw(DrawContext& context, const CanvasGeometry& geometry, float alpha) override;
  void Prepare(DrawContext& context, const CanvasGeometry& geometry) override;
};

// A texture drawn over its object's whole rectangle, tinted by `color`.
class RawImage : public Graphic {
 public:
  SpriteRef texture;

  void Draw(DrawContext& context, const CanvasGeometry& geometry, float alpha) override;
  void Prepare(DrawContext& context, const CanvasGeometry& geometry) override;
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterImageTypes();

}  // namespace engine
