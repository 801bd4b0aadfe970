#pragma once
// The layout rectangle of a scene object, in the units of the reference
// canvas (y grows downwards). Anchors are fractions of the parent rectangle;
// the anchored position is the pivot's offset from the anchor reference point.

#include "engine/core/Math.h"

namespace engine {

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  float rotation = 0;  // degrees, clockwise on screen
  Vec2 scale{1, 1};

  // The local rectangle (relative to the parent rectangle's top-left corner)
  // for a parent of the given size.
  Rect LocalRect(Vec2 parentSize) const {
    Vec2 aMin = anchorMin * parentSize;
    Vec2 aMax = anchorMax * parentSize;
    Vec2 size = (aMax - aMin) + sizeDelta;
    Vec2 anchorRef = aMin + (aMax - aMin) * pivot;
    Vec2 pivotPos = anchorRef + anchoredPosition;
    return {pivotPos.x - size.x * pivot.x, pivotPos.y - size.y * pivot.y, size.x, size.y};
  }
};

}  // namespace engine
