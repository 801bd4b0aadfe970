#pragma once
// Shows one state of an item at a time: a touch on an area with Key
// "SetState" makes the ItemStates entry at the area's Index active and every
// other entry inactive (an Index outside the list hides them all). The shown
// state lives only in the objects' activity.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/scene_events/EventBase.h"

namespace game {

// The item an EventItem stands for, as scene data notes it; not read.
struct SceneItem {
  std::string Id;
  std::string Name;
  std::int32_t State = 0;
};

class EventItem : public EventBase {
 public:
  SceneItem Item;
  std::vector<engine::Ref<engine::GameObject>> ItemStates;

  void OnTouchWithObject(EventInterface& obj) override;

 private:
  void UpdateStates(std::int32_t state);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventItemTypes();

}  // namespace game
