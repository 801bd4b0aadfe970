#pragma once
// A touch area that opens a view: after the listeners of the area have
// reacted, the view whose asset name is Key is opened with the default
// transition.

#include "game/scene_events/EventInterface.h"

namespace game {

class EventObjectViewTransition : public EventInterface {
 public:
  void OnTouch() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventObjectViewTransitionTypes();

}  // namespace game
