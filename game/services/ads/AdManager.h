#pragma once
// The game's way to its ads: each call finds the wrapper on the active scene
// object of a fixed name ("RewardedAd", "RewardedInterstitialAd",
// "InterstitialAd", "NativeAdLoader") and forwards to it. Main thread.
//
// Completions run on the main thread, through ActiveUtility's work queue,
// never inside the call. A load whose wrapper is missing fails at once
// (queued) with a message naming the object; a show without its wrapper, or
// without a loaded ad, is logged and does nothing. A reward completion runs
// only when the player has earned the reward.
//
//   AdManager::Instance().LoadRewardedVideo([](bool loaded, const AdError& error) { ... });

#include <functional>
#include <string>

#include "game/services/ads/AdMobInterstitialAd.h"
#include "game/services/ads/AdMobNativeAd.h"
#include "game/services/ads/AdMobRewardedAd.h"
#include "game/services/ads/AdMobRewardedInterstitialAd.h"

namespace game {

class AdManager {
 public:
  using Callback = std::function<void()>;

  static AdManager& Instance();

  void LoadRewardedVideo(AdMobRewardedAd::LoadCompletion onFinish);
  void ShowRewardedVideo(Callback onFinish);
  void LoadRewardedInterstitial(AdMobRewardedInterstitialAd::LoadCompletion onFinish);
  void ShowRewardedInterstitial(Callback onFinish);
  void LoadInterstitialAd(AdMobInterstitialAd::LoadCompletion onFinish);
  void ShowInterstitialAd();

  // The first slot of the active NativeAdLoader with that key, or nullptr.
  AdMobNativeAd* GetNativeAdByKey(const std::string& key);

 private:
  AdManager() = default;
};

}  // namespace game
