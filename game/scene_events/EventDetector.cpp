// Placeholder until its implementation lands.
#include "game/scene_events/EventDetector.h"

namespace game {
void EventDetector::PointerDown(engine::Vec2) {}
void RegisterEventDetectorTypes() {}
}  // namespace game
