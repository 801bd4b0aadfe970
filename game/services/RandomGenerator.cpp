/*
 * Draws strings and indices from one shared Mersenne Twister. Each draw and each reseed holds the
 * generator's mutex, so a string's characters come from consecutive draws even when other threads
 * use the generator.
 */
#include "game/services/RandomGenerator.h"

#include <chrono>
#include <mutex>
#include <random>

namespace game {
namespace {

struct SharedGenerator {
  std::mutex mutex;
  std::mt19937 engine{static_cast<std::mt19937::result_type>(
      std::random_device{}() ^ std::chrono::steady_clock::now().time_since_epoch().count())};
};

SharedGenerator& Shared() {
  static SharedGenerator generator;
  return generator;
}

}  // namespace

std::string RandomGenerator::String(int length) {
  // Both bounds are inclusive, so 62 characters give positions 0 to 61.
  std::uniform_int_distribution<int> pick(0, chars - 1);
  SharedGenerator& shared = Shared();
  std::lock_guard lock(shared.mutex);
  std::string out;
  for (int i = 0; i < length; ++i) out += alphabet[static_cast<size_t>(pick(shared.engine))];
  return out;
}

std::size_t RandomGenerator::Index(std::size_t count) {
  // Without this return, count - 1 would wrap around to the largest size_t.
  if (count == 0) return 0;
  std::uniform_int_distribution<std::size_t> pick(0, count - 1);
  SharedGenerator& shared = Shared();
  std::lock_guard lock(shared.mutex);
  return pick(shared.engine);
}

void RandomGenerator::Seed(std::uint32_t seed) {
  SharedGenerator& shared = Shared();
  std::lock_guard lock(shared.mutex);
  shared.engine.seed(seed);
}

}  // namespace game
