#pragma once
// Whether the game shows ads. Off, every ad load fails at once with
// kAdsOffMessage and nothing is shown; the command line (`--ads off`) or the
// player's settings set it. Takes effect for the ads made after the change.

namespace game {

inline constexpr const char* kAdsOffMessage = "Ads are turned off";

class AdsSettings {
 public:
  static void SetEnabled(bool enabled);
  static bool Enabled();
};

}  // namespace game
