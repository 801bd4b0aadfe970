#pragma once
// Opens the view ViewLabel, with the Effect transition, when one of its
// areas is touched while its EventCondition holds.

#include <string>

#include "game/scene_events/EventBase.h"

namespace game {

class EventViewTransition : public EventBase {
 public:
  std::string ViewLabel;

  void OnTouch() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventViewTransitionTypes();

}  // namespace game
