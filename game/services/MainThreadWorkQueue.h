#pragma once
// Actions posted from any thread and taken, oldest first, on the main
// thread. The lock is held only to append, count or remove, never while an
// action runs.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace game {

class MainThreadWorkQueue {
 public:
  using Work = std::function<void()>;

  MainThreadWorkQueue() = default;
  // A copied component (from a template) starts with an empty queue.
  MainThreadWorkQueue(const MainThreadWorkQueue&) {}
  MainThreadWorkQueue& operator=(const MainThreadWorkQueue&) = delete;

  // Any thread.
  void Add(Work work);

  // The number of queued actions, and the oldest one taken off the queue;
  // nothing when the queue is empty. Both read under one lock.
  struct Taken {
    size_t countBefore;
    Work work;
  };
  std::optional<Taken> TakeOldest();

  size_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::deque<Work> works_;
};

}  // namespace game
