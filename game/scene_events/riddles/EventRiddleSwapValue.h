#pragma once
// An arrangement riddle of pictures that trade places: each value is the
// picture (an entry of Sprites) element i shows. A tap picks an element up
// (its entry of Marks is shown); a tap on another element swaps the two
// values and puts the first down; a second tap on the picked element puts it
// down unchanged. So the values stay the same set, only their order changes.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SpriteRef.h"
#include "engine/ui/Image.h"
#include "game/scene_events/riddles/EventMatchValues.h"

namespace game {

class EventRiddleSwapValue : public EventMatchValues {
 public:
  std::vector<engine::SpriteRef> Sprites;
  std::vector<engine::Ref<engine::Image>> Images;
  // One per element, shown while that element is picked up.
  std::vector<engine::Ref<engine::GameObject>> Marks;

  void OnTouchWithObject(EventInterface& obj) override;

 protected:
  void SyncObjectState() override;
  void CheckContent(engine::ContentReport& report) const override;

 private:
  std::optional<std::size_t> picked_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventRiddleSwapValueTypes();

}  // namespace game
