// Ads run only when both the player's setting and the command line allow
// them; a change of the setting applies with the command line's word kept.

#include <gtest/gtest.h>

#include "game/data/SettingsCsv.h"
#include "game/scenes/AdsPreference.h"
#include "game/services/GameWorldFixture.h"
#include "game/services/ads/AdsSettings.h"

namespace {

class AdsPreferenceTest : public game_test::GameWorld {
 protected:
  ~AdsPreferenceTest() override { game::ApplyAdsPreference(true); }
};

TEST_F(AdsPreferenceTest, BothTheSettingAndTheCommandLineMustAllowAds) {
  struct Case {
    bool setting, commandLine, enabled;
  };
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}, Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "setting " << c.setting << ", command line " << c.commandLine);
    game::SettingsCsv::GetCsv().Settings()->Ads = c.setting;
    game::ApplyAdsPreference(c.commandLine);
    EXPECT_EQ(game::AdsSettings::Enabled(), c.enabled);
  }
  game::ApplyAdsPreference(false);
  game::SettingsCsv::GetCsv().Settings()->Ads = true;
  game::ReapplyAdsPreference();
  EXPECT_FALSE(game::AdsSettings::Enabled()) << "--ads off still holds";
}

}  // namespace
