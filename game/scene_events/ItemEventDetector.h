#pragma once
// The touch detector of the item close-up: an EventDetector of its own
// registered type, so that the close-up's scene data names it and code can
// tell it from the room's detector. It behaves exactly like the room's.

#include "game/scene_events/EventDetector.h"

namespace game {

class ItemEventDetector : public EventDetector {};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterItemEventDetectorTypes();

}  // namespace game
