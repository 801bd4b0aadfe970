#pragma once
// The process's one pseudo-random generator. It starts from the clock and the
// system's entropy source; Seed restarts it from a fixed value, so a run
// (the test driver, a scripted run, `--seed N`) draws the same numbers every
// time. Any thread.
//
//   engine::Random::Seed(1);
//   std::size_t pick = engine::Random::Index(3);  // 0, 1 or 2

#include <cstddef>
#include <cstdint>

namespace engine {

class Random {
 public:
  // The seed of runs that must repeat themselves unless told otherwise.
  static constexpr std::uint32_t kFixedSeed = 1;

  // A position in [0, count), each equally likely; 0 when count is 0.
  static std::size_t Index(std::size_t count);
  static void Seed(std::uint32_t seed);
};

}  // namespace engine
