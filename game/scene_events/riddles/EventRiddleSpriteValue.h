#pragma once
// A value riddle of pictures: a negative value hides element i's image,
// 0 .. n-1 shows that entry of Sprites. Taps step every element in one
// direction, IsIncrement, wrapping around; with ReverseSprite the direction
// turns whenever the touched element stands at the first or last picture,
// so the elements bounce. An area with Key "down" steps against the current
// direction. It reacts even while the component is disabled.

#include <vector>

#include "engine/core/SpriteRef.h"
#include "engine/ui/Image.h"
#include "game/scene_events/riddles/EventMatchValues.h"

namespace game {

class EventRiddleSpriteValue : public EventMatchValues {
 public:
  std::vector<engine::SpriteRef> Sprites;
  std::vector<engine::Ref<engine::Image>> Images;
  bool ReverseSprite = false;
  // The direction of the next step, one for the whole riddle.
  bool IsIncrement = true;

  void OnTouchWithObject(EventInterface& obj) override;

 protected:
  void SyncObjectState() override;
  void CheckContent(engine::ContentReport& report) const override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventRiddleSpriteValueTypes();

}  // namespace game
