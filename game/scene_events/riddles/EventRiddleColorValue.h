#pragma once
// A value riddle of coloured pictures: -1 hides element i's image, 0 .. n-1
// shows it in that entry of Colors. A tap steps the element through -1, 0,
// .., n-1 and back to -1; an area with Key "down" steps the other way. It
// reacts even while the component is disabled.

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/scene_events/riddles/EventMatchValues.h"

namespace game {

class EventRiddleColorValue : public EventMatchValues {
 public:
  std::vector<engine::Color> Colors;
  std::vector<engine::Ref<engine::Image>> Images;

  void OnTouchWithObject(EventInterface& obj) override;

 protected:
  void SyncObjectState() override;
  void CheckContent(engine::ContentReport& report) const override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventRiddleColorValueTypes();

}  // namespace game
