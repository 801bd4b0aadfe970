#pragma once
// Ad handles unique across every ads platform of the process, so that a
// handle given to one platform never names another's ad.

#include "game/services/ads/AdsPlatform.h"

namespace game {

AdHandle NewAdHandle();

}  // namespace game
