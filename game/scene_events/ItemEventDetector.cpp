/*
 * Accepts the pointer at a point only if some collider there, among those selected by EnableLayer,
 * belongs to an object with an EventInterface; other colliders do not count.
 */
#include "game/scene_events/ItemEventDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"

namespace game {

bool ItemEventDetector::IsRaycastTarget(engine::Vec2 canvasPoint) const {
  for (const engine::ColliderHit& hit : engine::Physics2D::OverlapPointAll(canvasPoint, EnableLayer))
    if (hit.object->GetComponent<EventInterface>()) return true;
  return false;
}

void RegisterItemEventDetectorTypes() {
  engine::RegisterComponent<ItemEventDetector>("ItemEventDetector", [](auto& t) { t.template Base<EventDetector>(); });
}

}  // namespace game
