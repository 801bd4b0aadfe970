/*
 * Holds one process-wide switch, on at start and atomic so threads can share it.
 */
#include "game/services/ads/AdsSettings.h"

#include <atomic>

namespace game {
namespace {

std::atomic<bool> adsEnabled{true};

}  // namespace

void AdsSettings::SetEnabled(bool enabled) { adsEnabled = enabled; }
bool AdsSettings::Enabled() { return adsEnabled; }

}  // namespace game
