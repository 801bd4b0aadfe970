#pragma once
// Registration of the ad wrappers, records and the simulated ad overlay for
// scene data.

namespace game {

// Called once by RegisterGameTypes().
void RegisterAdsTypes();

}  // namespace game
