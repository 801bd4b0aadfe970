/*
 * Loads and shows one rewarded ad and turns its events into two callbacks. LoadAd parks its
 * completion in onLoaded and starts a fresh ad, whose Loaded or FailedToLoad event settles that
 * completion in HandleEvent. ShowAd stores the reward callback, which waits for EarnedReward; the
 * other show events are only logged or ignored.
 */
#include "game/services/ads/AdMobRewardedAd.h"

#include <charconv>
#include <utility>

#include "engine/core/FloatChars.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"

namespace game {

std::string RewardAmountText(double amount) {
  char text[32];
  // The text ends at the returned pointer, with no null character to rely on, so the string is
  // built from the range.
  auto end = engine::ToCharsShortest(text, text + sizeof text, amount).ptr;
  return std::string(text, end);
}

void AdMobRewardedAd::LoadAd(LoadCompletion completion) {
  engine::log::Info("DEBUG:LoadAd" + UnitId());
  // Set before Load, so whichever event ends the load finds its completion waiting.
  onLoaded.Begin(std::move(completion));
  rewardedAd.Create(AdKind::Rewarded, UnitId(), [this](const AdEvent& event) { HandleEvent(event); });
  rewardedAd.Load();
}

void AdMobRewardedAd::ShowAd(Callback earned) {
  engine::log::Info("DEBUG:ShowAd" + UnitId());
  if (!rewardedAd.IsLoaded()) {
    engine::log::Info("DEBUG:ShowAd: no loaded rewarded ad; nothing shown");
    // `earned` is dropped uncalled here, and a callback stored by an earlier show stays as it was.
    return;
  }
  onEarnedReward = std::move(earned);
  rewardedAd.Show();
}

void AdMobRewardedAd::HandleEvent(const AdEvent& event) {
  switch (event.type) {
    case AdEventType::Loaded:
      engine::log::Info("DEBUG:HandleRewardedAdLoaded event received");
      onLoaded.Complete(true, {});
      break;
    case AdEventType::FailedToLoad: {
      const std::string message = event.message.value_or("");
      engine::log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
      onLoaded.Complete(false, {message});
      break;
    }
    case AdEventType::Opening: engine::log::Info("DEBUG:HandleRewardedAdOpening event received"); break;
    case AdEventType::FailedToShow:
      if (event.message) engine::log::Info("DEBUG:HandleRewardedAdFailedToShow event received with message: " + *event.message);
      break;
    case AdEventType::Closed: engine::log::Info("DEBUG:HandleRewardedAdClosed event received"); break;
    case AdEventType::EarnedReward:
      engine::log::Info("DEBUG:HandleRewardedAdRewarded event received for " + RewardAmountText(event.reward.amount) + " " +
                        event.reward.type);
      // Emptied before the call: a second EarnedReward finds nothing to run, and a callback that
      // calls ShowAd keeps the one it stores.
      if (Callback earned = std::exchange(onEarnedReward, nullptr)) earned();
      break;
    case AdEventType::PaidEvent: break;
  }
}

void AdMobRewardedAd::OnDestroy() {
  // Events of a destroyed ad are dropped, so a load still waiting has to be answered here.
  onLoaded.FailWaiting(kWrapperGoneAdLoadMessage);
  rewardedAd.Destroy();
}

void RegisterAdMobRewardedAdTypes() {
  engine::RegisterComponent<AdMobRewardedAd>("AdMobRewardedAd", [](auto& t) { AddUnitIdFields(t); });
}

}  // namespace game
