/*
 * Treats a list of objects as one toggle whose state is not stored but read back from the first
 * target. The start and each touch both end in SetObjectState, so On or Off also runs once at the
 * start.
 */
#include "game/scene_events/EventStatePattern3.h"

#include "engine/scene/Registration.h"

namespace game {

bool EventStatePattern3::ObjectState() const {
  return !TargetObjects.empty() && TargetObjects.front() && TargetObjects.front()->activeSelf();
}

void EventStatePattern3::SetObjectState(bool state) {
  SetActiveAll(TargetObjects, state);
  if (state)
    On();
  else
    Off();
}

// With targets shown, hidden, the state reads as on, so one call hides both.
void EventStatePattern3::TurnOver() { SetObjectState(!ObjectState()); }

void EventStatePattern3::OnTouch() { TurnOver(); }

void EventStatePattern3::InitOnStart() {
  ReportUnsetEntries(*this, "TargetObjects", TargetObjects);
  SetObjectState(DefaultState);
}

void RegisterEventStatePattern3Types() {
  engine::RegisterComponent<EventStatePattern3>("EventStatePattern3", [](auto& t) {
    t.template Base<EventBase>();
    t.Field("TargetObjects", &EventStatePattern3::TargetObjects);
    t.Field("DefaultState", &EventStatePattern3::DefaultState);
    t.Method("TurnOver", &EventStatePattern3::TurnOver);
  });
}

}  // namespace game
