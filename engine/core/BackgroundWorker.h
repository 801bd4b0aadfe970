#pragma once
// One background thread that runs jobs in order. A job's completion is
// handed to the main thread through World::Post, so it runs at the start of
// a later frame, never inside the call that queued the job.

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
  std::thread thread_;
};

}  // namespace engine
