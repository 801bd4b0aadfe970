#pragma once
// Steps frames of the virtual clock until `done()` holds, for work that
// finishes on a background thread. Gives up after `maxFrames` frames or ten
// seconds of real time, whichever comes first; returns whether it held.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/runtime/Engine.h"

namespace testing_support {

inline bool StepUntil(engine::Engine& engine, const std::function<bool()>& done, int maxFrames = 1000000,
                      float frameSeconds = 1 / 60.f) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int i = 0; i < maxFrames && std::chrono::steady_clock::now() < deadline; ++i) {
    if (done()) return true;
    engine.Step(frameSeconds);
    std::this_thread::yield();
  }
  return done();
}

}  // namespace testing_support
