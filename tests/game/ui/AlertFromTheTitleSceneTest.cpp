// The alert end to end: the title scene's network-check button, tapped
// through the engine's input, shows the popup; its OK button plays the
// select sound and closes it.
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/testing/Driver.h"
#include "game/data/CsvCache.h"
#include "game/data/SettingsCsv.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace {

class AlertFromTheTitleScene : public ::testing::Test {
 protected:
  AlertFromTheTitleScene() {
    game::CsvCache::ResetForTesting();
    game::SettingsCsv::GetCsv().Settings()->SoundEffect = true;
    platform.reachability = engine::platform::Reachability::NotReachable;  // in flight mode
  }
  ~AlertFromTheTitleScene() override {
    game::CsvCache::ResetForTesting();
  }
  testing_support::FakePlatform platform;
  testing_support::TempFolder data;
  engine::testing::Driver driver{TEST_CONTENT_DIR};  // sets the resource folder the tables load from
};

TEST_F(AlertFromTheTitleScene, TapShowsTheReachabilityAndOkClosesWithTheSelectSound) {
  driver.LoadScene("TitleScene");
  driver.TapObject("Canvas/NetworkCheck");
  EXPECT_TRUE(driver.IsVisible("AlertManager/PopupCanvas/Popup"));
  EXPECT_EQ(driver.TextOf("AlertManager/PopupCanvas/Popup/Title"), "ネットワークには到達不可");
  driver.TapObject("AlertManager/PopupCanvas/Popup/Buttons/PopupButton");
  EXPECT_FALSE(driver.IsVisible("AlertManager/PopupCanvas/Popup"));
  const auto& sounds = driver.audio().Recorder()->Sounds();  // the title music, then the effects
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[1].clip, "select");
}

}  // namespace
