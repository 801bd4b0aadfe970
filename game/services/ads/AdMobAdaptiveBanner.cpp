/*
 * Requests a banner at start and writes its events to the log. No caller waits for the load, so
 * there is no completion to settle, and the ad object alone carries the state.
 */
#include "game/services/ads/AdMobAdaptiveBanner.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"

namespace game {

void AdMobAdaptiveBanner::Start() { RequestBanner(); }

void AdMobAdaptiveBanner::RequestBanner() {
  // Capturing `this` relies on bannerView being a member: destroying or replacing its ad stops the
  // events, so the handler does not outlive the component.
  bannerView.Create(AdKind::Banner, UnitId(), [this](const AdEvent& event) { HandleEvent(event); });
  bannerView.Load();
}

void AdMobAdaptiveBanner::HandleEvent(const AdEvent& event) {
  switch (event.type) {
    case AdEventType::Loaded: engine::log::Info("HandleAdLoaded event received"); break;
    case AdEventType::FailedToLoad:
      engine::log::Info("HandleFailedToReceiveAd event received with message: " + event.message.value_or(""));
      break;
    case AdEventType::Opening: engine::log::Info("HandleAdOpened event received"); break;
    case AdEventType::Closed: engine::log::Info("HandleAdClosed event received"); break;
    default: break;
  }
}

void AdMobAdaptiveBanner::OnDestroy() { bannerView.Destroy(); }

void RegisterAdMobAdaptiveBannerTypes() {
  engine::RegisterComponent<AdMobAdaptiveBanner>("AdMobAdaptiveBanner", [](auto& t) {
    AddUnitIdFields(t);
    t.Method("RequestBanner", &AdMobAdaptiveBanner::RequestBanner);
  });
}

}  // namespace game
