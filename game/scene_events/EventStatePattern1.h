#pragma once
// A double door with a left and a right leaf, at most one open at a time.
// Touching the closed door's "left" or "right" area opens that leaf;
// touching the other leaf's area while one is open closes the door. Every
// change plays SoundName. The objects stay as authored until the first change.

#include <cstdint>
#include <string>

#include "game/scene_events/EventBase.h"
#include "game/scene_events/SceneObjectList.h"

namespace game {

class EventStatePattern1 : public EventBase {
 public:
  enum class DoorPattern : std::int32_t { Close = 0, LeftOpen = 1, RightOpen = 2 };

  // Sound key played on every change, also when empty (the sound manager
  // reports a key without a clip).
  std::string SoundName;
  // Shown while the left leaf is open.
  SceneObjectList LeftObjects;
  // Shown while the right leaf is open.
  SceneObjectList RightObjects;
  DoorPattern Door = DoorPattern::Close;

  void OnTouchWithObject(EventInterface& obj) override;

 protected:
  // Only checks the lists: the door is not synchronised at its start.
  void InitOnStart() override;

 private:
  void SetDoorPattern(DoorPattern door);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventStatePattern1Types();

}  // namespace game
