/*
 * Draws strings and list positions from one shared engine generator, so a String call shifts the
 * Index picks that follow.
 */
#include "game/services/RandomGenerator.h"

#include "engine/core/Random.h"

namespace game {

std::string RandomGenerator::String(int length) {
  std::string out;
  // A zero or negative length gives an empty string.
  for (int i = 0; i < length; ++i) out += alphabet[engine::Random::Index(chars)];
  return out;
}

std::size_t RandomGenerator::Index(std::size_t count) { return engine::Random::Index(count); }

void RandomGenerator::Seed(std::uint32_t seed) { engine::Random::Seed(seed); }

}  // namespace game
