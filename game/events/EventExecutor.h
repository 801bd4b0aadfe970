#pragma once
// Carries out one event rule once the event controller has chosen it: holds
// player input back ("ExecEvent"), plays the rule's screen effect, runs its
// result with its sound, reports completion (on which the controller marks
// the event done) and then removes the rule's used-up items.

#include <functional>
#include <memory>

#include "game/data/EventDataCsv.h"

namespace game {

class EventExecutor {
 public:
  using Callback = std::function<void()>;

  // `onFinish` is called once when the rule's result has completed.
  static void ExecEvent(const std::shared_ptr<EventData>& eventData, Callback onFinish);
};

}  // namespace game
