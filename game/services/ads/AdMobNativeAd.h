#pragma once
// One native ad slot (a record listed in scene data by AdMobNativeAdLoader):
// requested once, its headline and first picture kept for the display
// components that find it by Key.
//
// The slot's ad events reach it through its adLoader, which is dropped with
// the slot, so the slot must stay where it is (its loader's list is not
// resized) from its request on.

#include <optional>
#include <string>

#include "engine/core/SpriteRef.h"
#include "game/services/ads/AdMobUnitId.h"
#include "game/services/ads/AdObject.h"

namespace game {

struct AdMobNativeAd : AdUnitIds {
  std::optional<NativeAdContent> NativeAd;
  std::string Key;
  std::string PRText;
  std::string ShortText;
  engine::SpriteRef ImageTexture;
  std::string RequestCondition;
  bool IsShow = false;

  // The SDK's ad loader of this slot.
  AdObject adLoader;

  bool IsLoaded() const { return NativeAd.has_value(); }
  void RequestNativeAd();

 private:
  void HandleEvent(const AdEvent& event);
};

void RegisterAdMobNativeAdTypes();

}  // namespace game
