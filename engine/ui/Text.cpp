/*
 * Draws a label by asking the text cache for lines laid out in output pixels, then converting each
 * line's rectangle back to canvas units. Colour is not part of the layout request but is applied
 * as the lines are drawn, so a label that fades or changes tint keeps asking for the same layout.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/TextCache.h"
#include "engine/scene/FieldTraits.h"

namespace engine {

void Text::Draw(DrawContext& context, const CanvasGeometry& geometry, float alpha) {
  const Color c = DrawColor(alpha);
  // An invisible label, for example one with a tint alpha of 0, skips the layout as well as the
  // drawing.
  if (text.empty() || c.a <= 0) return;
  // Laid out in output pixels of the unscaled rectangle, so that lines are
  // drawn 1:1; the object's own scale stretches the finished lines.
  const float ppu = context.PixelsPerUnit();
  TextStyle style;
  // Rounded to the nearest whole pixel, where a bare cast would cut the fraction off: 40 units at
  // 0.52 pixels per unit is 20.8 and becomes 21.
  style.pixelSize = static_cast<int>(std::lround(fontSize * ppu));
  style.lineSpacing = lineSpacing;
  style.alignment = alignment;
  style.boxWidth = static_cast<int>(std::lround(geometry.size.x * ppu));
  style.boxHeight = static_cast<int>(std::lround(geometry.size.y * ppu));
  for (const TextBlock::Line& line : context.texts().Get(text, style).lines) {
    if (!line.texture) continue;
    // Undoes the scaling to pixels: at 0.5 pixels per unit, a texture 100 pixels wide covers 200
    // units.
    Rect local{line.x / ppu, line.y / ppu, line.texture->width() / ppu, line.texture->height() / ppu};
    context.DrawTexture(*line.texture, geometry, local, c, nullptr, true);
  }
}

void RegisterTextTypes() {
  RegisterEnum<TextAnchor>(
      "TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                     {"UpperCenter", TextAnchor::UpperCenter},
                     {"UpperRight", TextAnchor::UpperRight},
                     {"MiddleLeft", TextAnchor::MiddleLeft},
                     {"MiddleCenter", TextAnchor::MiddleCenter},
                     {"MiddleRight", TextAnchor::MiddleRight},
                     {"LowerLeft", TextAnchor::LowerLeft},
                     {"LowerCenter", TextAnchor::LowerCenter},
                     {"LowerRight", TextAnchor::LowerRight}});
  RegisterComponent<Text>("Text", [](ComponentType<Text>& t) {
    t.Base<Graphic>();
    t.Field("text", &Text::text);
    t.Field("fontSize", &Text::fontSize);
    t.Field("alignment", &Text::alignment);
    t.Field("lineSpacing", &Text::lineSpacing);
  });
}

}  // namespace engine
