#pragma once
// The interstitial (a full-screen ad between chapters) on the object
// "InterstitialAd". Each ad is loaded right before it is shown: closing it
// destroys it.

#include "engine/core/Component.h"
#include "game/services/ads/AdLoadCompletion.h"
#include "game/services/ads/AdMobUnitId.h"
#include "game/services/ads/AdObject.h"

namespace game {

class AdMobInterstitialAd : public engine::Component, public AdUnitIds {
 public:
  using LoadCompletion = AdLoadCompletion<AdError>::Completion;

  AdObject interstitial;
  AdLoadCompletion<AdError> onLoaded;

  // A new interstitial replaces the one held; `onFinish(loaded, error)`
  // once, on the main thread.
  void Load(LoadCompletion onFinish);
  // Shows the interstitial if it is loaded; otherwise logs and does nothing.
  void Show();

 protected:
  void OnDestroy() override;

 private:
  void HandleEvent(const AdEvent& event);
};

void RegisterAdMobInterstitialAdTypes();

}  // namespace game
