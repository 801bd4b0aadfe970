// Placeholder until its implementation lands.
#include "game/scene_events/EventInterface.h"

namespace game {
void EventInterface::OnTouch() {}
void EventInterface::OnTouchUp() {}
void EventInterface::OnMoved(engine::Vec2) {}
void RegisterEventInterfaceTypes() {}
}  // namespace game
