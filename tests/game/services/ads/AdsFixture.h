#pragma once
// A world with ActiveUtility and a simulated ads provider installed for the
// test (it outlives the engine, whose teardown destroys the ads), and the
// ads paths as a table: each case loads one ad kind through AdManager (a
// native slot or a banner when it starts) and shows it when it loaded,
// recording every completion with its thread, the rewards and the ad log.

#include <string>
#include <thread>
#include <vector>

#include "game/services/ActiveUtility.h"
#include "game/services/GameWorldFixture.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/AdMobAdaptiveBanner.h"
#include "game/services/ads/AdMobNativeAdLoader.h"
#include "game/services/ads/SimulatedAdsPlatform.h"

namespace ads_test {

using game::AdDelivery;
using game::AdKind;
using game::SimulatedLoad;
using game::SimulatedShow;

inline const std::string kUnitId = "android-production";
// Frames past the load timeout.
inline constexpr int kAdLoadTimeoutFrames = static_cast<int>(game::kAdLoadTimeoutSeconds * 60) + 10;

struct AdPathCase {
  AdKind kind;
  SimulatedLoad load;
  SimulatedShow show;
  std::string message;  // of a failed load or show
  // What the caller gets: load completions as "true:" / "false:<message>",
  // then the rewards, and the ad log lines in order.
  std::vector<std::string> completions;
  int rewards;
  std::vector<std::string> logLines;
};

// Every kind and outcome; "DEBUG:LoadAd" lines carry kUnitId.
inline std::vector<AdPathCase> AdPathCases() {
  const std::string loadAd = "DEBUG:LoadAd" + kUnitId, showAd = "DEBUG:ShowAd" + kUnitId;
  const std::string timedOut = game::kAdLoadTimeoutMessage;
  const std::string noneShown = "AdMobInterstitialAd: no loaded interstitial; nothing shown";
  const std::string rPresented = "Rewarded interstitial ad has presented.";
  const std::string rDismissed = "Rewarded interstitial ad has dismissed presentation.";
  using K = AdKind;
  using L = SimulatedLoad;
  using S = SimulatedShow;
  return {
      {K::Interstitial, L::Loaded, S::Reward, "", {"true:"}, 0,
       {"HandleAdLoaded event received", "HandleAdOpened event received", "HandleAdClosed event received"}},
      {K::Interstitial, L::Failed, S::Reward, "No fill.", {"false:No fill."}, 0,
       {"HandleFailedToReceiveAd event received with message: No fill.", noneShown}},
      {K::Interstitial, L::Never, S::Reward, "", {"false:" + timedOut}, 0,
       {"HandleFailedToReceiveAd event received with message: " + timedOut, noneShown}},
      {K::Rewarded, L::Loaded, S::Reward, "", {"true:"}, 1,
       {loadAd, "DEBUG:HandleRewardedAdLoaded event received", showAd, "DEBUG:HandleRewardedAdOpening event received",
        "DEBUG:HandleRewardedAdRewarded event received for 1 Reward", "DEBUG:HandleRewardedAdClosed event received"}},
      {K::Rewarded, L::Loaded, S::RewardAfterClose, "", {"true:"}, 1,
       {loadAd, "DEBUG:HandleRewardedAdLoaded event received", showAd, "DEBUG:HandleRewardedAdOpening event received",
        "DEBUG:HandleRewardedAdClosed event received", "DEBUG:HandleRewardedAdRewarded event received for 1 Reward"}},
      {K::Rewarded, L::Loaded, S::ClosedEarly, "", {"true:"}, 0,
       {loadAd, "DEBUG:HandleRewardedAdLoaded event received", showAd, "DEBUG:HandleRewardedAdOpening event received",
        "DEBUG:HandleRewardedAdClosed event received"}},
      {K::Rewarded, L::Loaded, S::FailedToShow, "Show failed.", {"true:"}, 0,
       {loadAd, "DEBUG:HandleRewardedAdLoaded event received", showAd,
        "DEBUG:HandleRewardedAdFailedToShow event received with message: Show failed."}},
      {K::Rewarded, L::Failed, S::Reward, "Internal error", {"false:Internal error"}, 0,
       {loadAd, "HandleRewardedAdFailedToLoad event received with message: Internal error"}},
      {K::Rewarded, L::Never, S::Reward, "", {"false:" + timedOut}, 0,
       {loadAd, "HandleRewardedAdFailedToLoad event received with message: " + timedOut}},
      {K::RewardedInterstitial, L::Loaded, S::Reward, "", {"true:"}, 1, {loadAd, rPresented, rDismissed}},
      {K::RewardedInterstitial, L::Loaded, S::ClosedEarly, "", {"true:"}, 0, {loadAd, rPresented, rDismissed}},
      {K::RewardedInterstitial, L::Loaded, S::FailedToShow, "Show failed.", {"true:"}, 0,
       {loadAd, "Rewarded interstitial ad has failed to present."}},
      {K::RewardedInterstitial, L::Failed, S::Reward, "インターネット接続がオフラインのようです",
       {"false:インターネット接続がオフラインのようです"}, 0, {loadAd, "DEBUG:インターネット接続がオフラインのようです"}},
      {K::Banner, L::Loaded, S::Reward, "", {}, 0, {"HandleAdLoaded event received"}},
      {K::Banner, L::Failed, S::Reward, "No fill.", {}, 0, {"HandleFailedToReceiveAd event received with message: No fill."}},
      {K::Native, L::Loaded, S::Reward, "", {}, 0, {"HandleUnifiedNativeAdLoaded"}},
      {K::Native, L::Failed, S::Reward, "No fill.", {}, 0, {"HandleOnAdFailedToLoad", "No fill."}},
  };
}

class ProviderHolder {
 protected:
  ProviderHolder() { game::AdsPlatform::Install(&provider); }
  ~ProviderHolder() { game::AdsPlatform::Install(nullptr); }
  game::SimulatedAdsPlatform provider;
};

class AdsWorld : public ProviderHolder, public game_test::GameWorld {
 protected:
  game::ActiveUtility* utility = Make<game::ActiveUtility>("ActiveUtility");

  template <class Wrapper>
  Wrapper* MakeWrapper(const std::string& name) {
    auto* wrapper = Make<Wrapper>(name);
    wrapper->AdMobUnitId = {"ios-production", kUnitId};
    wrapper->AdMobTestId = {"ios-test", "android-test"};
    return wrapper;
  }

  // The info lines of the ads (the work queue's count lines left out).
  std::vector<std::string> AdLog() const {
    std::vector<std::string> lines;
    for (auto& m : log.Messages(engine::log::Level::Info))
      if (!m.starts_with("MainTherdWorks:Count:")) lines.push_back(m);
    return lines;
  }
  bool OverlayShown() { return engine.world().Find("AdOverlay") != nullptr; }

  struct Outcome {
    std::vector<std::string> completions;
    int rewards = 0;
    std::vector<std::string> logLines;
    std::vector<std::thread::id> threads;  // of every completion and reward
    game::AdMobNativeAd* slot = nullptr;   // of a native case
  };
  // Runs the case with `delivery` until its log is complete, then a few
  // frames more.
  Outcome Run(const AdPathCase& c, AdDelivery delivery) {
    provider.Script(c.kind, {c.load, c.message, c.show, true, delivery});
    Outcome out;
    auto note = [&out] { out.threads.push_back(std::this_thread::get_id()); };
    auto loaded = [&out, note](bool ok, const std::string& message) {
      note();
      out.completions.push_back((ok ? "true:" : "false:") + message);
    };
    auto earned = [&out, note] {
      note();
      ++out.rewards;
    };
    auto& ads = game::AdManager::Instance();
    switch (c.kind) {
      case AdKind::Interstitial:
        MakeWrapper<game::AdMobInterstitialAd>("InterstitialAd");
        ads.LoadInterstitialAd([=, this](bool ok, const game::AdError& error) {
          loaded(ok, error.message);
          game::AdManager::Instance().ShowInterstitialAd();
        });
        break;
      case AdKind::Rewarded:
        MakeWrapper<game::AdMobRewardedAd>("RewardedAd");
        ads.LoadRewardedVideo([=](bool ok, const game::AdError& error) {
          loaded(ok, error.message);
          if (ok) game::AdManager::Instance().ShowRewardedVideo(earned);
        });
        break;
      case AdKind::RewardedInterstitial:
        MakeWrapper<game::AdMobRewardedInterstitialAd>("RewardedInterstitialAd");
        ads.LoadRewardedInterstitial([=](bool ok, const std::string& message) {
          loaded(ok, message);
          if (ok) game::AdManager::Instance().ShowRewardedInterstitial(earned);
        });
        break;
      case AdKind::Banner: MakeWrapper<game::AdMobAdaptiveBanner>("Banner"); break;
      case AdKind::Native: {
        auto* loader = Make<game::AdMobNativeAdLoader>("NativeAdLoader");
        loader->NativeAds.resize(1);
        loader->NativeAds[0].Key = "slot";
        loader->NativeAds[0].AdMobUnitId = {"ios-production", kUnitId};
        out.slot = &loader->NativeAds[0];
        break;
      }
    }
    // Each frame after the provider's thread has delivered what it has.
    auto step = [&] {
      provider.WaitForDeliveries();
      Step();
    };
    for (int frame = 0; frame < 2000 && AdLog().size() < c.logLines.size(); ++frame) step();
    for (int frame = 0; frame < 5; ++frame) step();
    out.logLines = AdLog();
    return out;
  }
};

}  // namespace ads_test
