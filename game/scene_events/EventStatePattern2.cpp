/*
 * Drives a door with an open and a closed look, where touches ask for a state by key rather than
 * toggling. SetDoorPattern() switches both lists in opposite directions and is used for the start
 * as well as for touches.
 */
#include "game/scene_events/EventStatePattern2.h"

#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/PropSound.h"

namespace game {

void EventStatePattern2::InitOnStart() {
  ReportUnsetEntries(*this, "OpenObjects", OpenObjects);
  ReportUnsetEntries(*this, "CloseObjects", CloseObjects);
  // Brings the objects in line with Door silently; a Door value of Open from scene data is
  // replaced by Close here.
  SetDoorPattern(DoorPattern::Close, false);
}

void EventStatePattern2::OnTouchWithObject(EventInterface& obj) {
  // The current state is part of the test, so "open" on an open door neither replays the sound nor
  // touches the objects.
  if (obj.Key == "open" && Door == DoorPattern::Close)
    SetDoorPattern(DoorPattern::Open, true);
  else if (obj.Key == "close" && Door == DoorPattern::Open)
    SetDoorPattern(DoorPattern::Close, true);
}

void EventStatePattern2::SetDoorPattern(DoorPattern door, bool playSound) {
  const bool open = door == DoorPattern::Open;
  SetActiveAll(OpenObjects, open);
  SetActiveAll(CloseObjects, !open);
  const std::string& key = open ? OpenSoundKey : CloseSoundKey;
  // An empty key means a silent change, so one direction can have a sound without the other.
  if (playSound && !key.empty()) PlayPropSound(key);
  Door = door;
}

void RegisterEventStatePattern2Types() {
  using Door = EventStatePattern2::DoorPattern;
  engine::RegisterEnum<Door>("EventStatePattern2.DoorPattern", {{"Close", Door::Close}, {"Open", Door::Open}});
  engine::RegisterComponent<EventStatePattern2>("EventStatePattern2", [](auto& t) {
    t.template Base<EventBase>();
    t.Field("OpenObjects", &EventStatePattern2::OpenObjects);
    t.Field("CloseObjects", &EventStatePattern2::CloseObjects);
    t.Field("OpenSoundKey", &EventStatePattern2::OpenSoundKey);
    t.Field("CloseSoundKey", &EventStatePattern2::CloseSoundKey);
    t.Field("Door", &EventStatePattern2::Door);
  });
}

}  // namespace game
