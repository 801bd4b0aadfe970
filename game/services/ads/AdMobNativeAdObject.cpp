/*
 * Copies a native slot's texts and picture into the UI once, at start. The slot is found through
 * AdManager, so the loader's object must be active by then.
 */
#include "game/services/ads/AdMobNativeAdObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdManager.h"

namespace game {

void AdMobNativeAdObject::Start() {
  AdMobNativeAd* slot = AdManager::Instance().GetNativeAdByKey(key);
  if (!slot) {
    engine::log::Error("AdMobNativeAdObject " + gameObject().Path() + ": no native ad slot with key \"" + key +
                       "\" (or no active NativeAdLoader); nothing shown");
    return;
  }
  // Each UI reference is optional. The fields are copied before the loaded check, so a slot
  // without an ad still shows the values it has from scene data.
  if (PRText) PRText->text = slot->PRText;
  if (ShortText) ShortText->text = slot->ShortText;
  if (AdImage) AdImage->texture = slot->ImageTexture;
  if (!slot->IsLoaded()) return;
  slot->IsShow = true;
  // Icon registration needs a held ad, hence after the loaded check.
  slot->adLoader.RegisterIconImage(gameObject().Path());
}

void RegisterAdMobNativeAdObjectTypes() {
  engine::RegisterComponent<AdMobNativeAdObject>("AdMobNativeAdObject", [](auto& t) {
    t.Field("key", &AdMobNativeAdObject::key);
    t.Field("PRText", &AdMobNativeAdObject::PRText);
    t.Field("ShortText", &AdMobNativeAdObject::ShortText);
    t.Field("AdImage", &AdMobNativeAdObject::AdImage);
  });
}

}  // namespace game
