#pragma once
// The touch detector of the item close-up: an EventDetector that takes the
// pointer only where one of its touch areas lies. Elsewhere the pointer
// goes on to what is below it, the close-up's item, whose tap runs the
// item-tap rules; so the item and the touch areas inside its close-up share
// one picture. Its object needs no picture of its own.

#include "engine/ui/PointerEvents.h"
#include "game/scene_events/EventDetector.h"

namespace game {

class ItemEventDetector : public EventDetector, public engine::IRaycastTarget {
 public:
  bool IsRaycastTarget(engine::Vec2 canvasPoint) const override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterItemEventDetectorTypes();

}  // namespace game
