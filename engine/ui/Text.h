#pragma once
// A text label: UTF-8 text in the UI font, wrapped inside its object's
// rectangle (Japanese between any two characters, Latin at spaces), "\n"
// breaking lines, placed by one of nine anchors. Lines that do not fit
// below the rectangle are still drawn.

#include <string>

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40;   // canvas units per em
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1; // times the font's line height

  void Draw(DrawContext& context, const CanvasGeometry& geometry, float alpha) override;
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterTextTypes();

}  // namespace engine
