/*
 * Draws indices from one Mersenne Twister, built on first use and shared under a mutex.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <mutex>
#include <random>

namespace engine {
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

std::size_t Random::Index(std::size_t count) {
  // Without this, count - 1 below would wrap to the largest size_t.
  if (count == 0) return 0;
  std::uniform_int_distribution<std::size_t> pick(0, count - 1);
  SharedGenerator& shared = Shared();
  std::lock_guard lock(shared.mutex);
  return pick(shared.engine);
}

void Random::Seed(std::uint32_t seed) {
  SharedGenerator& shared = Shared();
  std::lock_guard lock(shared.mutex);
  // Replaces the whole generator state, so earlier draws no longer affect later ones.
  shared.engine.seed(seed);
}

}  // namespace engine
