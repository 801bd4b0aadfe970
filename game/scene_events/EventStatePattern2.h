#pragma once
// A door that opens on its "open" area and closes on its "close" area,
// showing OpenObjects or CloseObjects and playing the matching sound key. It
// always starts closed, silently, whatever Door says in scene data.

#include <cstdint>
#include <string>

#include "game/scene_events/EventBase.h"
#include "game/scene_events/SceneObjectList.h"

namespace game {

class EventStatePattern2 : public EventBase {
 public:
  enum class DoorPattern : std::int32_t { Close = 0, Open = 1 };

  SceneObjectList OpenObjects;
  SceneObjectList CloseObjects;
  // Played on opening / closing; an empty key plays nothing.
  std::string OpenSoundKey;
  std::string CloseSoundKey;
  DoorPattern Door = DoorPattern::Close;

  void OnTouchWithObject(EventInterface& obj) override;

 protected:
  void InitOnStart() override;

 private:
  void SetDoorPattern(DoorPattern door, bool playSound);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventStatePattern2Types();

}  // namespace game
