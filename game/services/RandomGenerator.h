#pragma once
// Random strings of letters and digits from one process-wide generator,
// seeded from the clock and the system's entropy source.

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
};

}  // namespace game
