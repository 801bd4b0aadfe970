/*
 * Turns a Show or Hide state into an object's active flag, and registers the enum, the record and
 * the base component that the derived patterns name as their base.
 */
#include "game/scene_events/EventStatePatternBase.h"

#include "engine/scene/Registration.h"

namespace game {

void EventStatePatternBase::Apply(const ObjectStateSet& set, ObjectState state) {
  // A set whose object is null is passed over, so callers can loop over their sets without testing
  // each one.
  if (set.TargetObject) set.TargetObject->SetActive(state == ObjectState::Show);
}

void RegisterEventStatePatternBaseTypes() {
  using State = EventStatePatternBase::ObjectState;
  using Set = EventStatePatternBase::ObjectStateSet;
  engine::RegisterEnum<State>("EventStatePatternBase.ObjectState", {{"Show", State::Show}, {"Hide", State::Hide}});
  engine::RegisterRecord<Set>("EventStatePatternBase.ObjectStateSet", [](auto& t) {
    t.Field("TargetObject", &Set::TargetObject);
    t.Field("DefaultState", &Set::DefaultState);
    t.Field("SyncState", &Set::SyncState);
  });
  engine::RegisterComponent<EventStatePatternBase>("EventStatePatternBase",
                                                   [](auto& t) { t.template Base<EventBase>(); });
}

}  // namespace game
