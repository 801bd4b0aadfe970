/*
 * Guards one deque with one mutex, appending at the back and taking from the front.
 */
#include "game/services/MainThreadWorkQueue.h"

namespace game {

void MainThreadWorkQueue::Add(Work work) {
  std::lock_guard lock(mutex_);
  works_.push_back(std::move(work));
}

std::optional<MainThreadWorkQueue::Taken> MainThreadWorkQueue::TakeOldest() {
  std::lock_guard lock(mutex_);
  if (works_.empty()) return std::nullopt;
  // The size is read before the pop: with three actions queued, countBefore is 3.
  Taken taken{works_.size(), std::move(works_.front())};
  works_.pop_front();
  return taken;
}

size_t MainThreadWorkQueue::Count() const {
  std::lock_guard lock(mutex_);
  return works_.size();
}

}  // namespace game
