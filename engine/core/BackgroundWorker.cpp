/*
 * Runs queued jobs one at a time on a single thread. mutex_ guards the queue and the busy_ and
 * stop_ flags; Run signals Loop through wake_, and Loop signals Drain through idle_.
 */
#include "engine/core/BackgroundWorker.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// thread_ is declared last, so the mutex, conditions and flags exist before Loop uses them.
BackgroundWorker::BackgroundWorker() : thread_([this] { Loop(); }) {}

BackgroundWorker::~BackgroundWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void BackgroundWorker::Run(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void BackgroundWorker::Drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void BackgroundWorker::AwaitFrame() {
  if (lockstep_) Drain();
}

BackgroundWorker& BackgroundWorker::Shared() {
  static BackgroundWorker worker;
  return worker;
}

void BackgroundWorker::Loop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      // Set under the same lock as the pop, so Drain cannot see an empty queue and take the job
      // for finished.
      busy_ = true;
    }
    try {
      job();
    } catch (const std::exception& e) {
      log::Error(std::string("background job failed: ") + e.what());
    }
    job = nullptr;  // its captures go before the worker reports idle
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    idle_.notify_all();
  }
}

}  // namespace engine
