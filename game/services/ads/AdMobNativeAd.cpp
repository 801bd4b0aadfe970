/*
 * Requests the ad of one native slot and copies the answer into the slot's fields, where display
 * code reads it. The text and picture fields are also scene data, so they hold the authored values
 * until an ad replaces them.
 */
#include "game/services/ads/AdMobNativeAd.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"

namespace game {

void AdMobNativeAd::RequestNativeAd() {
  adLoader.Create(AdKind::Native, UnitId(), [this](const AdEvent& event) { HandleEvent(event); });
  adLoader.Load();
}

void AdMobNativeAd::HandleEvent(const AdEvent& event) {
  if (event.type == AdEventType::Loaded) {
    engine::log::Info("HandleUnifiedNativeAdLoaded");
    NativeAd = event.native;
    if (!NativeAd) return;
    // Only the first picture is used; an ad without pictures leaves the previous ImageTexture in
    // place.
    if (!NativeAd->images.empty()) ImageTexture = {NativeAd->images.front()};
    PRText = "PR";
    ShortText = NativeAd->headline;
    IsShow = false;
  } else if (event.type == AdEventType::FailedToLoad) {
    // IsLoaded now reports false, while the texts and picture stay as they were.
    NativeAd.reset();
    engine::log::Info("HandleOnAdFailedToLoad");
    engine::log::Info(event.message.value_or(""));
  }
}

void RegisterAdMobNativeAdTypes() {
  engine::RegisterRecord<AdMobNativeAd>("AdMobNativeAd", [](auto& t) {
    t.Field("Key", &AdMobNativeAd::Key);
    AddUnitIdFields(t);
    t.Field("PRText", &AdMobNativeAd::PRText);
    t.Field("ShortText", &AdMobNativeAd::ShortText);
    t.Field("ImageTexture", &AdMobNativeAd::ImageTexture);
    t.Field("RequestCondition", &AdMobNativeAd::RequestCondition);
    t.Field("IsShow", &AdMobNativeAd::IsShow);
  });
}

}  // namespace game
