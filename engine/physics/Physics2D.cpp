/*
 * Answers 2D point queries by testing the box colliders of the current world's objects, front-most
 * object first. Screen queries convert the point to the canvas and then take the same path.
 */
#include "engine/physics/Physics2D.h"

#include "engine/canvas/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Camera.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

std::vector<ColliderHit> Physics2D::OverlapPointAll(Vec2 canvasPoint, LayerMask mask) {
  std::vector<ColliderHit> hits;
  const World* world = World::Current();
  // Without a current world the result is empty, not an error.
  if (!world) return hits;
  std::vector<GameObject*> order = ObjectsInDrawOrder(*world);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* object = *it;
    if (!mask.Contains(object->layer)) continue;
    // An object with several matching colliders yields one hit for each.
    for (auto* collider : object->GetComponents<BoxCollider2D>())
      if (collider->IsActiveAndEnabled() && collider->OverlapPoint(canvasPoint)) hits.push_back({collider, object});
  }
  return hits;
}

std::vector<ColliderHit> Physics2D::OverlapScreenPointAll(Vec2 screenPoint, LayerMask mask, const Camera* camera) {
  // Both branches give the same point, since a camera forwards to the same Screen conversion.
  Vec2 canvasPoint = camera ? camera->ScreenToCanvas(screenPoint) : Screen::ToCanvas(screenPoint);
  return OverlapPointAll(canvasPoint, mask);
}

}  // namespace engine
