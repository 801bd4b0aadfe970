#pragma once
// A rectangular collider on a scene object, for 2D hit queries. The box is
// `size` canvas units, centred `offset` units (y down) from the centre of its
// object's layout rectangle, and rotates and scales with the object. A size
// of (0, 0), the default, takes the rectangle's own size.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  Vec2 size;
  Vec2 offset;

  // Whether the box covers a canvas point (activity is not considered).
  bool OverlapPoint(Vec2 canvasPoint) const;
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterBoxCollider2DTypes();

}  // namespace engine
