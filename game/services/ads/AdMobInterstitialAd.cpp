/*
 * Loads an interstitial, reports the outcome to the waiting completion, and shows the ad on
 * request. Load hands the completion to onLoaded and starts the ad; HandleEvent later settles it
 * from the Loaded or FailedToLoad event. Closing drops the ad, so another Show needs another Load
 * first.
 */
#include "game/services/ads/AdMobInterstitialAd.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"

namespace game {

void AdMobInterstitialAd::Load(LoadCompletion onFinish) {
  onLoaded.Begin(std::move(onFinish));
  interstitial.Create(AdKind::Interstitial, UnitId(), [this](const AdEvent& event) { HandleEvent(event); });
  interstitial.Load();
}

void AdMobInterstitialAd::Show() {
  if (!interstitial.IsLoaded()) {
    engine::log::Info("AdMobInterstitialAd: no loaded interstitial; nothing shown");
    return;
  }
  interstitial.Show();
}

void AdMobInterstitialAd::HandleEvent(const AdEvent& event) {
  switch (event.type) {
    case AdEventType::Loaded:
      engine::log::Info("HandleAdLoaded event received");
      onLoaded.Complete(true, {});
      break;
    case AdEventType::FailedToLoad: {
      const std::string message = event.message.value_or("");
      engine::log::Info("HandleFailedToReceiveAd event received with message: " + message);
      onLoaded.Complete(false, {message});
      break;
    }
    case AdEventType::Opening: engine::log::Info("HandleAdOpened event received"); break;
    case AdEventType::Closed:
      engine::log::Info("HandleAdClosed event received");
      // Runs inside the ad's own event handler. That works because the queued event keeps the
      // handler's owner alive until it returns.
      interstitial.Destroy();
      break;
    default: break;
  }
}

void AdMobInterstitialAd::OnDestroy() {
  // Destroy cuts off further events, so a completion still waiting would get no answer from them;
  // it is failed here instead.
  onLoaded.FailWaiting(kWrapperGoneAdLoadMessage);
  interstitial.Destroy();
}

void RegisterAdMobInterstitialAdTypes() {
  engine::RegisterComponent<AdMobInterstitialAd>("AdMobInterstitialAd", [](auto& t) {
    AddUnitIdFields(t);
    t.Method("Show", &AdMobInterstitialAd::Show);
  });
}

}  // namespace game
