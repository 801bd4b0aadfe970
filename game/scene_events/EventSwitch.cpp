/*
 * Keeps the targets, the touchable area and SwitchState in step by changing them only in
 * SetSwitch, which both the start and the pointer lift go through.
 */
#include "game/scene_events/EventSwitch.h"

#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"

namespace game {

void EventSwitch::InitOnStart() {
  ReportUnsetEntries(*this, "TargetObjects", TargetObjects);
  // SetSwitch does not compare with the current state, so passing SwitchState back in applies it
  // to the objects.
  SetSwitch(SwitchState);
}

void EventSwitch::OnTouchUpWithObject(EventInterface& obj) {
  // A key that matches the current state, or is neither "on" nor "off", changes nothing.
  if (obj.Key == "on" && SwitchState == Switch::Off)
    SetSwitch(Switch::On);
  else if (obj.Key == "off" && SwitchState == Switch::On) SetSwitch(Switch::Off);
}

void EventSwitch::SetSwitch(Switch s) {
  SetActiveAll(TargetObjects, s == Switch::On);
  // Only the area that leads to the other state stays touchable.
  const char* other = s == Switch::On ? "off" : "on";
  // Switching on leaves the "off" area active and deactivates the rest, including an area with
  // some third key.
  for (const engine::Ref<EventInterface>& area : EventInterfaces)
    if (area) area->gameObject().SetActive(area->Key == other);
  SwitchState = s;
}

void RegisterEventSwitchTypes() {
  engine::RegisterEnum<EventSwitch::Switch>("EventSwitch.Switch",
                                            {{"On", EventSwitch::Switch::On}, {"Off", EventSwitch::Switch::Off}});
  engine::RegisterComponent<EventSwitch>("EventSwitch", [](auto& t) {
    t.template Base<EventBase>();
    t.Field("TargetObjects", &EventSwitch::TargetObjects);
    t.Field("SwitchState", &EventSwitch::SwitchState);
  });
}

}  // namespace game
