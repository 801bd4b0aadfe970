/*
 * Chooses the ads platform that new ads are made on and hands out ad handles. An AdObject
 * remembers the platform it was made on, so a later Install or settings change does not redirect
 * its calls.
 */
#include "game/services/ads/AdsPlatform.h"

#include <atomic>

#include "game/services/ads/AdHandles.h"
#include "game/services/ads/AdsSettings.h"
#include "game/services/ads/DisabledAdsPlatform.h"
#include "game/services/ads/SimulatedAdsPlatform.h"

namespace game {
namespace {

std::atomic<AdsPlatform*> installed{nullptr};

}  // namespace

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::RewardedInterstitial: return "rewarded interstitial";
    case AdKind::Native: return "native";
  }
  return "?";
}

AdHandle NewAdHandle() {
  static std::atomic<AdHandle> last{0};
  // Counts up before returning, so the first handle is 1 and 0 stays free to mean no ad. The
  // counter is atomic, so concurrent callers get different handles.
  return ++last;
}

AdsPlatform& AdsPlatform::Current() {
  // Tested first, so turning ads off overrides an installed platform too.
  if (!AdsSettings::Enabled()) {
    static DisabledAdsPlatform disabled;
    return disabled;
  }
  if (AdsPlatform* platform = installed) return *platform;
  return SimulatedAdsPlatform::Default();
}

void AdsPlatform::Install(AdsPlatform* platform) { installed = platform; }

}  // namespace game
