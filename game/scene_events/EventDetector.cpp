/*
 * Turns pointer input into touches on the areas under the pointer. PointerDown touches them from
 * the highest Order down until one does not pass the event on, and remembers them in
 * TouchedObjects. OnDrag sends moves to the remembered areas, and PointerUp releases them. Lifting
 * the pointer, switching the detector off and disabling the component all end the gesture through
 * PointerUp.
 */
#include "game/scene_events/EventDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scenes/PlayerInput.h"

namespace game {

void EventDetector::SetIsEnable(bool enable) {
  // The flag is cleared first, so a PointerDown made from a TouchUp handler is already refused.
  _isEnable = enable;
  if (!enable) PointerUp();
}

void EventDetector::PointerDown(engine::Vec2 point) {
  if (!_isEnable || !PlayerInputEnabled()) return;
  std::vector<engine::Ref<EventInterface>> areas;
  for (const engine::ColliderHit& hit : engine::Physics2D::OverlapScreenPointAll(point, EnableLayer, CurrentCamera.get())) {
    if (auto* area = hit.object->GetComponent<EventInterface>()) {
      areas.emplace_back(area);
    } else {
      engine::log::Warning("EventDetector on " + gameObject().Path() + ": " + hit.object->Path() +
                           " has a collider on the touch layers but no EventInterface; skipped");
    }
  }
  // Stable: equal Order keeps the query's front-to-back order.
  std::stable_sort(areas.begin(), areas.end(), [](const auto& a, const auto& b) { return a->Order > b->Order; });
  for (const engine::Ref<EventInterface>& area : areas) {
    if (!area) continue;
    area->Touch();
    // Added after Touch: had Touch itself switched the detector off, that PointerUp missed this
    // area, and the one below releases it.
    TouchedObjects.push_back(area);
    // A touch that switched the detector off ends the gesture here.
    if (!IsTouchable()) {
      PointerUp();
      return;
    }
    // With Orders 5, 3 and 1, where only 5 passes on, 5 and 3 are touched and 1 is not.
    if (!area || !area->PassNextEvent) return;
  }
}

void EventDetector::PointerUp() {
  // Taken out before the handlers run, so a TouchUp that ends the gesture again finds an empty
  // list.
  std::vector<engine::Ref<EventInterface>> touched = std::move(TouchedObjects);
  TouchedObjects.clear();
  for (const engine::Ref<EventInterface>& area : touched)
    if (area) area->TouchUp();
}

void EventDetector::OnPointerDown(const engine::PointerEventData& e) { PointerDown(e.position); }

void EventDetector::OnPointerUp(const engine::PointerEventData&) { PointerUp(); }

void EventDetector::OnDrag(const engine::PointerEventData& e) {
  // By index: a handler may end the gesture and empty the list.
  for (size_t i = 0; i < TouchedObjects.size(); ++i) {
    engine::Ref<EventInterface> area = TouchedObjects[i];
    if (area) area->Moved(e.position);
  }
}

void EventDetector::OnDisable() { PointerUp(); }

void RegisterEventDetectorTypes() {
  engine::RegisterComponent<EventDetector>("EventDetector", [](auto& t) {
    t.Field("EnableLayer", &EventDetector::EnableLayer);
    t.Field("IsEnable", &EventDetector::_isEnable);
    t.Field("CurrentCamera", &EventDetector::CurrentCamera);
  });
}

}  // namespace game
