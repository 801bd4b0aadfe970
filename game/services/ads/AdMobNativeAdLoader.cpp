/*
 * Requests the native ads of a scene at start and finds slots by key; a slot whose condition fails
 * keeps its scene data.
 */
#include "game/services/ads/AdMobNativeAdLoader.h"

#include "engine/scene/Registration.h"
#include "game/events/EventController.h"

namespace game {

void AdMobNativeAdLoader::Start() {
  // By reference, because a copied slot starts without an ad and its request would end with the
  // copy.
  for (AdMobNativeAd& slot : NativeAds)
    if (EventController::CheckCondition(slot.RequestCondition)) slot.RequestNativeAd();
}

AdMobNativeAd* AdMobNativeAdLoader::GetNativeAdByKey(const std::string& key) {
  for (AdMobNativeAd& slot : NativeAds)
    if (slot.Key == key) return &slot;
  return nullptr;
}

void RegisterAdMobNativeAdLoaderTypes() {
  engine::RegisterComponent<AdMobNativeAdLoader>("AdMobNativeAdLoader",
                                                 [](auto& t) { t.Field("NativeAds", &AdMobNativeAdLoader::NativeAds); });
}

}  // namespace game
