/*
 * Gathers the registration functions of nine ad headers behind one call, so that its caller needs
 * none of those headers. RegisterSimulatedAdOverlayTypes shows the pattern; a further type that
 * scene data names needs its include and its call here.
 */
#include "game/services/ads/AdsTypes.h"

#include "game/services/ads/AdMobAdaptiveBanner.h"
#include "game/services/ads/AdMobInterstitialAd.h"
#include "game/services/ads/AdMobNativeAd.h"
#include "game/services/ads/AdMobNativeAdLoader.h"
#include "game/services/ads/AdMobNativeAdObject.h"
#include "game/services/ads/AdMobRewardedAd.h"
#include "game/services/ads/AdMobRewardedInterstitialAd.h"
#include "game/services/ads/AdMobUnitId.h"
#include "game/services/ads/SimulatedAdOverlay.h"

namespace game {

void RegisterAdsTypes() {
  RegisterAdMobUnitIdTypes();
  RegisterAdMobAdaptiveBannerTypes();
  RegisterAdMobInterstitialAdTypes();
  RegisterAdMobRewardedAdTypes();
  RegisterAdMobRewardedInterstitialAdTypes();
  RegisterAdMobNativeAdTypes();
  RegisterAdMobNativeAdLoaderTypes();
  RegisterAdMobNativeAdObjectTypes();
  RegisterSimulatedAdOverlayTypes();
}

}  // namespace game
