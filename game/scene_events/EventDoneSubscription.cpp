/*
 * Keeps at most one handler on the controller's done callback, remembering the controller and the
 * listener id so that the handler can be taken off again.
 */
#include "game/scene_events/EventDoneSubscription.h"

#include "game/events/EventController.h"

namespace game {

bool EventDoneSubscription::Listen(std::function<void(const std::string&)> handler) {
  // Comes before the controller check, so a Listen that returns false has still dropped the
  // earlier handler.
  Stop();
  EventController* controller = EventController::Instance();
  if (!controller) return false;
  controller_ = controller;
  id_ = controller->onDoneWithId.Add(std::move(handler));
  return true;
}

void EventDoneSubscription::Stop() {
  if (EventController* controller = controller_.get()) controller->onDoneWithId.Remove(id_);
  controller_ = nullptr;
  id_ = 0;
}

}  // namespace game
