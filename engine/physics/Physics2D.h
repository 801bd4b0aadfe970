#pragma once
// 2D hit queries against the box colliders of the current world. Only
// colliders that are enabled, on objects active in the hierarchy, whose
// object's layer is in the mask, are hit. Hits come front-most first (the
// UI draw order reversed; colliders of one object in component order).

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class BoxCollider2D;
class Camera;
class GameObject;

struct ColliderHit {
  BoxCollider2D* collider = nullptr;
  GameObject* object = nullptr;
};

class Physics2D {
 public:
  static std::vector<ColliderHit> OverlapPointAll(Vec2 canvasPoint, LayerMask mask = LayerMask::All());
  // Everything a camera ray through a screen point (pixels) hits; without a
  // camera, through the window's current canvas fit.
  static std::vector<ColliderHit> OverlapScreenPointAll(Vec2 screenPoint, LayerMask mask = LayerMask::All(),
                                                        const Camera* camera = nullptr);
};

}  // namespace engine
