#pragma once
// An item test kept in scene data: NeedSelectItem and TargetItemId name the
// item a touch would want selected. No behaviour follows from it, so the
// component only carries the data (and EventBase's touch handling).

#include <string>

#include "game/scene_events/EventBase.h"

namespace game {

class EventText : public EventBase {
 public:
  bool NeedSelectItem = false;
  std::string TargetItemId;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventTextTypes();

}  // namespace game
