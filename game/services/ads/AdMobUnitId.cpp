/*
 * Chooses the unit id string for an ad from the test flag and the platform, and registers the id
 * record.
 */
#include "game/services/ads/AdMobUnitId.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Registration.h"

namespace game {

std::string AdUnitIds::UnitId() const {
  // The type needs its `game::` prefix because the member of the same name hides it.
  const game::AdMobUnitId& ids = IsTest ? AdMobTestId : AdMobUnitId;
  return engine::platform::Platform::Current().Kind() == engine::platform::PlatformKind::IOS ? ids.iOS : ids.Android;
}

void RegisterAdMobUnitIdTypes() {
  engine::RegisterRecord<AdMobUnitId>("AdMobUnitId", [](auto& t) {
    t.Field("iOS", &AdMobUnitId::iOS);
    t.Field("Android", &AdMobUnitId::Android);
  });
}

}  // namespace game
