#pragma once
// The native ad slots of a scene (on the object "NativeAdLoader"): when it
// starts, each slot whose RequestCondition holds is requested, in order.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/ads/AdMobNativeAd.h"

namespace game {

class AdMobNativeAdLoader : public engine::Component {
 public:
  std::vector<AdMobNativeAd> NativeAds;

  // The first slot whose Key is `key`, or nullptr.
  AdMobNativeAd* GetNativeAdByKey(const std::string& key);

 protected:
  void Start() override;
};

void RegisterAdMobNativeAdLoaderTypes();

}  // namespace game
