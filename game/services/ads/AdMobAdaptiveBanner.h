#pragma once
// An adaptive banner at the bottom of the screen, full width, requested when
// the component starts and destroyed with it.

#include "engine/core/Component.h"
#include "game/services/ads/AdMobUnitId.h"
#include "game/services/ads/AdObject.h"

namespace game {

class AdMobAdaptiveBanner : public engine::Component, public AdUnitIds {
 public:
  AdObject bannerView;

  // Replaces the banner held by a new one and loads it.
  void RequestBanner();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleEvent(const AdEvent& event);
};

void RegisterAdMobAdaptiveBannerTypes();

}  // namespace game
