#pragma once
// Steps frames of the virtual clock until `done()` holds. `done` is asked
// before every frame; the result is the number of frames stepped (0 when it
// held at once), or nothing when it still does not hold after `maxFrames`
// frames or, for work that finishes on a background thread, after ten
// seconds of real time.

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/runtime/Engine.h"

namespace testing_support {

inline std::optional<int> StepUntil(engine::Engine& engine, const std::function<bool()>& done, int maxFrames = 1000000,
                                    float frameSeconds = 1 / 60.f) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int frame = 0; frame <= maxFrames; ++frame) {
    if (done()) return frame;
    if (frame == maxFrames || std::chrono::steady_clock::now() >= deadline) break;
    engine.Step(frameSeconds);
    std::this_thread::yield();
  }
  return std::nullopt;
}

}  // namespace testing_support
