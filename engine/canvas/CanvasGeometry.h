#pragma once
// Where a scene object's layout rectangle lies on the reference canvas
// (1080 x 1920 units, origin top-left, y down). Roots fill the canvas;
// children are laid out in their parent's rectangle, then rotated and scaled
// about their pivot together with their parent's rotation and scale.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

inline constexpr Vec2 kCanvasSize{1080, 1920};

struct CanvasGeometry {
  Rect local;                  // unrotated rectangle in the parent's space, parent offset applied
  std::array<Vec2, 4> corners; // top-left, top-right, bottom-right, bottom-left on the canvas
  Vec2 pivot;                  // pivot point on the canvas
  float rotation = 0;          // total degrees, clockwise
  Vec2 scale{1, 1};            // total scale
  Vec2 size;                   // unscaled size of the rectangle

  bool Contains(Vec2 canvasPoint) const;
  // Axis-aligned bounds of the corners.
  Rect Bounds() const;
};

CanvasGeometry ComputeGeometry(const GameObject& object);

// Turns a vector by `degrees` clockwise on screen (y down).
Vec2 RotateVector(Vec2 v, float degrees);

// Maps a canvas point into the object's unrotated, unscaled local rectangle
// (0,0 at its top-left corner).
Vec2 CanvasToLocal(const CanvasGeometry& g, Vec2 canvasPoint);

}  // namespace engine
