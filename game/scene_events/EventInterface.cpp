/*
 * Turns each touch, release and move of an area into a pair of callbacks, which is how listeners
 * hear of it; overrides in subclasses call these versions first.
 */
#include "game/scene_events/EventInterface.h"

#include "engine/scene/Registration.h"

namespace game {

void EventInterface::OnTouch() {
  onTouch.Invoke();
  onTouchWithObject.Invoke(*this);
}

void EventInterface::OnTouchUp() {
  onTouchUp.Invoke();
  onTouchUpWithObject.Invoke(*this);
}

void EventInterface::OnMoved(engine::Vec2 pos) {
  onMoved.Invoke(pos);
  onMovedWithObject.Invoke(pos, *this);
}

void RegisterEventInterfaceTypes() {
  // The callbacks are not registered as fields, so listeners are added in code.
  engine::RegisterComponent<EventInterface>("EventInterface", [](auto& t) {
    t.Field("Key", &EventInterface::Key);
    t.Field("Index", &EventInterface::Index);
    t.Field("Order", &EventInterface::Order);
    t.Field("PassNextEvent", &EventInterface::PassNextEvent);
  });
}

}  // namespace game
