#pragma once
// The rewarded ad (a video watched to unlock a hint) on the object
// "RewardedAd". Nothing happens when it starts; every show follows a load.

#include <functional>

#include "engine/core/Component.h"
#include "game/services/ads/AdLoadCompletion.h"
#include "game/services/ads/AdMobUnitId.h"
#include "game/services/ads/AdObject.h"

namespace game {

class AdMobRewardedAd : public engine::Component, public AdUnitIds {
 public:
  using LoadCompletion = AdLoadCompletion<AdError>::Completion;
  using Callback = std::function<void()>;

  AdObject rewardedAd;
  AdLoadCompletion<AdError> onLoaded;
  // The reward callback of the current show; runs once, on the main thread.
  Callback onEarnedReward;

  // A new rewarded ad replaces the one held; `onLoaded(loaded, error)`
  // once, on the main thread.
  void LoadAd(LoadCompletion completion);
  // Shows the loaded ad; `earned()` only when the player has earned the
  // reward. Without a loaded ad it logs and does nothing.
  void ShowAd(Callback earned);

 protected:
  void OnDestroy() override;

 private:
  void HandleEvent(const AdEvent& event);
};

// A reward amount as its shortest text ("1", "0.5").
std::string RewardAmountText(double amount);

void RegisterAdMobRewardedAdTypes();

}  // namespace game
