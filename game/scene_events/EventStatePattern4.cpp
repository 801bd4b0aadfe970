/*
 * Gives each target one of two states from its own record, through the base's Apply: DefaultState
 * at the start, SyncState on the first touch.
 */
#include "game/scene_events/EventStatePattern4.h"

#include "engine/scene/Registration.h"
#include "game/scene_events/PropSound.h"
#include "game/scene_events/SceneObjectList.h"

namespace game {

void EventStatePattern4::InitOnStart() {
  // ReportUnsetEntries takes a list of plain references, so these records are walked by hand.
  for (size_t i = 0; i < TargetObjects.size(); ++i)
    if (!TargetObjects[i].TargetObject) ReportUnsetEntry(*this, "TargetObjects", i);
  DefaultState();
}

void EventStatePattern4::OnTouch() {
  // The flag is also a scene-data field: set to true there, touches do nothing from the outset,
  // though the default states are still applied.
  if (isChanged) return;
  isChanged = true;
  SyncState();
  if (!SoundKey.empty()) PlayPropSound(SoundKey);
}

void EventStatePattern4::DefaultState() {
  for (const ObjectStateSet& set : TargetObjects) Apply(set, set.DefaultState);
}

void EventStatePattern4::SyncState() {
  for (const ObjectStateSet& set : TargetObjects) Apply(set, set.SyncState);
}

void RegisterEventStatePattern4Types() {
  engine::RegisterComponent<EventStatePattern4>("EventStatePattern4", [](auto& t) {
    t.template Base<EventStatePatternBase>();
    t.Field("TargetObjects", &EventStatePattern4::TargetObjects);
    t.Field("SoundKey", &EventStatePattern4::SoundKey);
    t.Field("isChanged", &EventStatePattern4::isChanged);
  });
}

}  // namespace game
