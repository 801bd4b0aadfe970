#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

// Captures come and go on the main thread while a worker thread logs: every
// line reaches the sinks present when it is written, and nothing races.
TEST(LogThreads, SinksChangeWhileAnotherThreadLogs) {
  engine::log::SetConsoleEnabled(false);
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    while (!stop) engine::log::Info("from the worker");
  });
  for (int i = 0; i < 200; ++i) {
    engine::log::Capture capture;
    engine::log::Info("from the main thread");
    EXPECT_TRUE(capture.Contains("from the main thread"));
  }
  stop = true;
  writer.join();
  engine::log::SetConsoleEnabled(true);
}

}  // namespace
