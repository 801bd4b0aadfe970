#pragma once
// How a block of text is laid out in its box: the style a text cache is
// asked for a block with.

namespace engine {

// Where a text block sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
  int pixelSize = 0;      // pixels per em
  float lineSpacing = 1;  // times the font's line height
  TextAnchor alignment = TextAnchor::UpperLeft;
  int boxWidth = 0;       // pixels; lines wrap at this width
  int boxHeight = 0;
};

}  // namespace engine
