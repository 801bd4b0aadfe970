#pragma once
// One background thread that runs jobs in order. A job's completion is
// handed to the main thread through World::Post, so it runs at the start of
// a later frame, never inside the call that queued the job.
//
// Lockstep mode (headless driver and scripts): every frame of the engine
// first waits for the jobs queued so far, so work started in frame N has
// completed, and posted its result, before frame N + 1 begins, whatever the
// machine's load. The windowed game leaves it off and keeps loading in the
// background while frames go on.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class BackgroundWorker {
 public:
  BackgroundWorker();
  ~BackgroundWorker();  // finishes the running job, drops the queued ones
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  // Runs `job` on the worker thread. Exceptions from it are logged.
  void Run(std::function<void()> job);

  // Waits until every queued job has run (for shutdown and benchmarks).
  void Drain();

  void SetLockstep(bool on) { lockstep_ = on; }
  bool Lockstep() const { return lockstep_; }
  // Called at the start of every frame: in lockstep mode, drains the queue;
  // otherwise returns at once.
  void AwaitFrame();

  // The process-wide worker used by the asset loaders.
  static BackgroundWorker& Shared();

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stop_ = false;
  std::atomic<bool> lockstep_{false};
  std::thread thread_;
};

// Lockstep on for the shared worker while it lives, then as it was before.
class LockstepScope {
 public:
  LockstepScope() : was_(BackgroundWorker::Shared().Lockstep()) { BackgroundWorker::Shared().SetLockstep(true); }
  ~LockstepScope() { BackgroundWorker::Shared().SetLockstep(was_); }
  LockstepScope(const LockstepScope&) = delete;
  LockstepScope& operator=(const LockstepScope&) = delete;

 private:
  bool was_;
};

}  // namespace engine
