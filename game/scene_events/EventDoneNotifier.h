#pragma once
// What a room component that waits for an event point needs of it: whether
// the point's event is done, and a call each time the point is completed.
// The event point implements it; the television (props/Tv) uses it.

#include <functional>

#include "engine/core/Action.h"

namespace game {

class IEventDoneNotifier {
 public:
  virtual ~IEventDoneNotifier() = default;
  virtual bool IsDone() const = 0;
  // `listener` runs every time the point is completed, until removed.
  virtual engine::ListenerId AddDoneListener(std::function<void()> listener) = 0;
  virtual void RemoveDoneListener(engine::ListenerId id) = 0;
};

}  // namespace game
