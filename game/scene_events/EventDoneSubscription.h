#pragma once
// A handler on the scene's EventController.onDoneWithId, held by the
// component that added it and taken off again when the holder goes.
// It belongs to its holder: a copy starts without it, so a component copied
// from a template subscribes afresh.

#include <functional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Object.h"

namespace game {

class EventController;

class EventDoneSubscription {
 public:
  EventDoneSubscription() = default;
  EventDoneSubscription(const EventDoneSubscription&) {}
  EventDoneSubscription& operator=(const EventDoneSubscription&) { return *this; }
  ~EventDoneSubscription() { Stop(); }

  // Adds `handler` to the live controller, replacing an earlier one; false
  // (and nothing added) when the scene has no controller.
  bool Listen(std::function<void(const std::string&)> handler);

 private:
  // Removes the handler, if the controller is still there.
  void Stop();

  engine::Ref<EventController> controller_;
  engine::ListenerId id_ = 0;
};

}  // namespace game
