/*
 * Drives a two-leaf door as a small state machine: a touch's key and the current Door choose the
 * next state, and SetDoorPattern() applies it to the sound, both object lists and Door together.
 * Going from one open leaf to the other takes two touches: from LeftOpen, "right" closes the door
 * and a second "right" gives RightOpen.
 */
#include "game/scene_events/EventStatePattern1.h"

#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/PropSound.h"

namespace game {

void EventStatePattern1::InitOnStart() {
  ReportUnsetEntries(*this, "LeftObjects", LeftObjects);
  ReportUnsetEntries(*this, "RightObjects", RightObjects);
}

void EventStatePattern1::OnTouchWithObject(EventInterface& obj) {
  const bool left = obj.Key == "left";
  // Past this line a false `left` can only mean "right", which the cases below rely on.
  if (!left && obj.Key != "right") return;
  switch (Door) {
    case DoorPattern::Close: SetDoorPattern(left ? DoorPattern::LeftOpen : DoorPattern::RightOpen); break;
    // The open leaf's own area changes nothing; the other one closes the door.
    case DoorPattern::LeftOpen:
      if (!left) SetDoorPattern(DoorPattern::Close);
      break;
    case DoorPattern::RightOpen:
      if (left) SetDoorPattern(DoorPattern::Close);
      break;
  }
}

void EventStatePattern1::SetDoorPattern(DoorPattern door) {
  PlayPropSound(SoundName);
  // Both lists are set on every change, so opening one leaf also hides the other's objects; Close
  // hides both.
  SetActiveAll(LeftObjects, door == DoorPattern::LeftOpen);
  SetActiveAll(RightObjects, door == DoorPattern::RightOpen);
  Door = door;
}

void RegisterEventStatePattern1Types() {
  using Door = EventStatePattern1::DoorPattern;
  engine::RegisterEnum<Door>("EventStatePattern1.DoorPattern",
                             {{"Close", Door::Close}, {"LeftOpen", Door::LeftOpen}, {"RightOpen", Door::RightOpen}});
  engine::RegisterComponent<EventStatePattern1>("EventStatePattern1", [](auto& t) {
    t.template Base<EventBase>();
    t.Field("SoundName", &EventStatePattern1::SoundName);
    t.Field("LeftObjects", &EventStatePattern1::LeftObjects);
    t.Field("RightObjects", &EventStatePattern1::RightObjects);
    t.Field("Door", &EventStatePattern1::Door);
  });
}

}  // namespace game
