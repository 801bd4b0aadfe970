#pragma once
// A character standing in a room. Its picture (CharacterImage) and touch
// areas are shown or hidden by ActivityConditions: at the start and after
// every event marked done, the last entry whose condition holds decides, and
// with none holding the character stays as it is. It hears done events also
// while hidden, so it can come back while the room is open; keep the
// component on an object that is active when the room is built (the picture
// itself may be that object).
//
// A tap goes to the event rules under CharacterKey; when no rule takes it,
// the character says the group of the last EventTextConditions entry whose
// condition holds, or nothing.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/events/EventActivityCondition.h"
#include "game/scene_events/EventBase.h"
#include "game/scene_events/EventTextCondition.h"

namespace game {

class EventCharacter : public EventBase {
 public:
  engine::Ref<engine::GameObject> CharacterImage;
  std::string CharacterKey;
  std::vector<EventActivityCondition> ActivityConditions;
  std::vector<EventTextCondition> EventTextConditions;

  void OnTouchWithObject(EventInterface& obj) override;
  void OnEventDone(const std::string& eventId) override;

 protected:
  void InitOnStart() override;

 private:
  void UpdateActivity();
  void Talk();
  // The picture and every touch area, active or not.
  void SetActivity(bool flag);
  std::string Describe() const;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventCharacterTypes();

}  // namespace game
