/*
 * Finds the UI object under a canvas point by testing objects from the last drawn to the first.
 */
#include "engine/input/UIRaycast.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
namespace {

bool CoveredAt(const GameObject& object, Vec2 canvasPoint) {
  for (auto& c : object.components()) {
    auto* target = dynamic_cast<const IRaycastTarget*>(c.get());
    if (target && c->IsActiveAndEnabled() && target->IsRaycastTarget(canvasPoint)) return true;
  }
  return false;
}

}  // namespace

GameObject* RaycastUI(const World& world, Vec2 canvasPoint) {
  std::vector<GameObject*> order = ObjectsInDrawOrder(world);
  // An object whose canvas group blocks raycasts is passed over, not treated as a hit, so one
  // behind it can still be found.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (CoveredAt(**it, canvasPoint) && CanvasGroup::RaycastsAllowed(**it)) return *it;
  return nullptr;
}

}  // namespace engine
