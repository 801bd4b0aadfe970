// Placeholder until its implementation lands.
#include "game/events/EventExecutor.h"

namespace game {
void EventExecutor::ExecEvent(const std::shared_ptr<EventData>&, Callback) {}
}  // namespace game
