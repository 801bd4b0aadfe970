#pragma once
// A two-button switch: while it is on its target objects show and only the
// "off" area can be touched; while it is off the targets are hidden and only
// the "on" area can be touched. It acts when the pointer is lifted. It starts
// from its scene-data SwitchState every time its room is created.

#include <cstdint>

#include "game/scene_events/EventBase.h"
#include "game/scene_events/SceneObjectList.h"

namespace game {

class EventSwitch : public EventBase {
 public:
  enum class Switch : std::int32_t { On = 0, Off = 1 };

  // Shown while the switch is on.
  SceneObjectList TargetObjects;
  // The current state; its scene-data value is the initial state.
  Switch SwitchState = Switch::On;

  void OnTouchUpWithObject(EventInterface& obj) override;

 protected:
  void InitOnStart() override;

 private:
  void SetSwitch(Switch s);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventSwitchTypes();

}  // namespace game
