#pragma once
// A touch area that only absorbs touches: placed over other areas with a
// higher Order and PassNextEvent off, it keeps them from being touched. It
// raises its callbacks like any area, for a component that lists it.

#include "game/scene_events/EventInterface.h"

namespace game {

class EventObjectFilter : public EventInterface {};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventObjectFilterTypes();

}  // namespace game
