/*
 * Turns picture components into draw commands. Draw combines colour, tint and group opacity
 * through DrawColor, while Prepare passes the same path and geometry to the context without a
 * colour.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawContext.h"
#include "engine/scene/FieldTraits.h"

namespace engine {

void Image::Draw(DrawContext& context, const CanvasGeometry& geometry, float alpha) {
  // With no sprite the rectangle is filled instead, so an Image can serve as a plain coloured
  // panel.
  if (sprite.empty())
    context.Fill(geometry, {0, 0, geometry.size.x, geometry.size.y}, DrawColor(alpha));
  else
    context.DrawSprite(sprite.path, geometry, DrawColor(alpha), preserveAspect);
}

void Image::Prepare(DrawContext& context, const CanvasGeometry& geometry) {
  if (!sprite.empty()) context.PrepareSprite(sprite.path, geometry);
}

void RawImage::Draw(DrawContext& context, const CanvasGeometry& geometry, float alpha) {
  // Unlike Image, nothing is drawn without a texture. The final false is the preserveAspect
  // argument.
  if (!texture.empty()) context.DrawSprite(texture.path, geometry, DrawColor(alpha), false);
}

void RawImage::Prepare(DrawContext& context, const CanvasGeometry& geometry) {
  if (!texture.empty()) context.PrepareSprite(texture.path, geometry);
}

void RegisterImageTypes() {
  RegisterComponent<Image>("Image", [](ComponentType<Image>& t) {
    t.Base<Graphic>();
    t.Field("sprite", &Image::sprite);
    t.Field("preserveAspect", &Image::preserveAspect);
  });
  RegisterComponent<RawImage>("RawImage", [](ComponentType<RawImage>& t) {
    t.Base<Graphic>();
    t.Field("texture", &RawImage::texture);
  });
}

}  // namespace engine
