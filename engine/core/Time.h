#pragma once
// The engine clock: game time at the start of the current frame, the frame's
// length and the number of frames stepped so far.

#include <cstdint>

namespace engine {

struct FrameClock {
  double time = 0;
  float deltaTime = 0;
  std::uint64_t frameCount = 0;
};

// Reads the clock of the running world.
struct Time {
  static float deltaTime();
  static double time();
  static std::uint64_t frameCount();
};

}  // namespace engine
