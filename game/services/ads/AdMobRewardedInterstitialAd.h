#pragma once
// The rewarded interstitial (watched to unlock an answer) on the object
// "RewardedInterstitialAd". A failed load reports the SDK's message text.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/ads/AdLoadCompletion.h"
#include "game/services/ads/AdMobUnitId.h"
#include "game/services/ads/AdObject.h"

namespace game {

class AdMobRewardedInterstitialAd : public engine::Component, public AdUnitIds {
 public:
  using LoadCompletion = AdLoadCompletion<std::string>::Completion;
  using Callback = std::function<void()>;

  AdObject rewardedInterstitialAd;
  AdLoadCompletion<std::string> onLoaded;
  // The reward callback of the current show; runs once, on the main thread.
  Callback onEarnedReward;

  // `completion(loaded, message)` once, on the main thread; a failed load
  // leaves no ad held.
  void LoadAd(LoadCompletion completion);
  // Shows the ad held; `onFinish()` when the player has earned the reward.
  // Without a loaded ad it logs and does nothing.
  void Show(Callback onFinish);

 protected:
  void OnDestroy() override;

 private:
  void HandleEvent(const AdEvent& event);
};

void RegisterAdMobRewardedInterstitialAdTypes();

}  // namespace game
