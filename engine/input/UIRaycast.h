#pragma once
// Which UI object a pointer is over, and which component on it handles a
// pointer event.

#include "engine/core/World.h"
#include "engine/core/Math.h"

namespace engine {

// The front-most object (draw order walked backwards) that an active and
// enabled IRaycastTarget on it covers at `canvasPoint`, among objects whose
// canvas groups let raycasts through; nullptr over nothing.
GameObject* RaycastUI(const World& world, Vec2 canvasPoint);

// The first active and enabled component implementing `Handler` on `object`
// or its parents, nearest first; nullptr when there is none or the object is
// gone or inactive.
template <class Handler>
Component* FindHandler(GameObject* object) {
  if (!object || !object->activeInHierarchy()) return nullptr;
  for (GameObject* o = object; o; o = o->parent())
    for (auto& c : o->components())
      if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return c.get();
  return nullptr;
}

}  // namespace engine
