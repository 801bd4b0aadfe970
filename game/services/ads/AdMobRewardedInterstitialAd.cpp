/*
 * Loads and shows a rewarded interstitial, settling the load completion and the reward callback
 * from the ad's events. A load's outcome goes to onLoaded, and an earned reward goes to the
 * callback stored by Show. Load errors travel as plain text here, not as an AdError.
 */
#include "game/services/ads/AdMobRewardedInterstitialAd.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"

namespace game {

void AdMobRewardedInterstitialAd::LoadAd(LoadCompletion completion) {
  engine::log::Info("DEBUG:LoadAd" + UnitId());
  onLoaded.Begin(std::move(completion));
  rewardedInterstitialAd.Create(AdKind::RewardedInterstitial, UnitId(),
                                [this](const AdEvent& event) { HandleEvent(event); });
  rewardedInterstitialAd.Load();
}

void AdMobRewardedInterstitialAd::Show(Callback onFinish) {
  if (!rewardedInterstitialAd.IsLoaded()) {
    engine::log::Info("DEBUG:Show: no loaded rewarded interstitial ad; nothing shown");
    return;
  }
  // Stored only once an ad is known to be loaded; it replaces what an earlier, unrewarded show
  // left behind.
  onEarnedReward = std::move(onFinish);
  rewardedInterstitialAd.Show();
}

void AdMobRewardedInterstitialAd::HandleEvent(const AdEvent& event) {
  switch (event.type) {
    case AdEventType::Loaded: onLoaded.Complete(true, {}); break;
    case AdEventType::FailedToLoad: {
      const std::string message = event.message.value_or("");
      // Destroyed before the completion runs, so that a completion which starts a new load at once
      // does not have its new ad destroyed here. After a timeout the platform has already dropped
      // the handle, and a second Destroy of it is harmless by the platform's contract.
      rewardedInterstitialAd.Destroy();
      onLoaded.Complete(false, message);
      engine::log::Info("DEBUG:" + message);
      break;
    }
    case AdEventType::FailedToShow: engine::log::Info("Rewarded interstitial ad has failed to present."); break;
    case AdEventType::Opening: engine::log::Info("Rewarded interstitial ad has presented."); break;
    case AdEventType::Closed: engine::log::Info("Rewarded interstitial ad has dismissed presentation."); break;
    case AdEventType::PaidEvent: engine::log::Info("Rewarded interstitial ad has received a paid event."); break;
    case AdEventType::EarnedReward:
      // Taken out before it runs, so a repeated reward event pays once and the callback may set up
      // the next show.
      if (Callback earned = std::exchange(onEarnedReward, nullptr)) earned();
      break;
  }
}

void AdMobRewardedInterstitialAd::OnDestroy() {
  // Destroying the ad silences its events, so a load still waiting has to be answered first.
  onLoaded.FailWaiting(kWrapperGoneAdLoadMessage);
  rewardedInterstitialAd.Destroy();
}

void RegisterAdMobRewardedInterstitialAdTypes() {
  engine::RegisterComponent<AdMobRewardedInterstitialAd>("AdMobRewardedInterstitialAd",
                                                         [](auto& t) { AddUnitIdFields(t); });
}

}  // namespace game
