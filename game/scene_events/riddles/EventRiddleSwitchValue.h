#pragma once
// A value riddle of switched objects: element i's object is active exactly
// when its value is 1. A tap makes a 0 into 1 and anything else into 0. It
// reacts even while the component is disabled.

#include <vector>

#include "engine/core/GameObject.h"
#include "game/scene_events/riddles/EventMatchValues.h"

namespace game {

class EventRiddleSwitchValue : public EventMatchValues {
 public:
  std::vector<engine::Ref<engine::GameObject>> Images;

  void OnTouchWithObject(EventInterface& obj) override;

 protected:
  void SyncObjectState() override;
  void CheckContent(engine::ContentReport& report) const override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventRiddleSwitchValueTypes();

}  // namespace game
