#pragma once
// Random strings of letters and digits, and random picks from a list, from
// the engine's one process-wide generator (engine/core/Random.h): seeded from
// the clock and the system's entropy source in play, from a fixed seed under
// the test driver and in scripted runs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class RandomGenerator {
 public:
  static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr std::int32_t chars = 62;
  static_assert(alphabet.size() == chars);

  // `length` characters, each drawn uniformly from the alphabet.
  static std::string String(int length);
  static std::string String() { return String(8); }
  // A position in [0, count), each equally likely; 0 when count is 0.
  static std::size_t Index(std::size_t count);
  // Restarts the generator from `seed`: the same draws follow every time.
  static void Seed(std::uint32_t seed);
};

}  // namespace game
