// The settings panel: saved values shown when it starts, the music volume
// heard at once, changes saved, blocked input applying nothing, a toggle
// list without an "on" toggle, the text speed, and saved tables older than
// the ads and text speed columns.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/data/CsvCache.h"
#include "game/data/SettingsCsv.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/SettingsView.h"
#include "game/services/GameWorldFixture.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/AdsSettings.h"

namespace {

// The panel is built by hand rather than loaded from a scene, and it stays closed until a test
// calls OpenPanel. That gap lets a test edit the saved settings or the toggle lists first and then
// see what the view makes of them when it opens.
class SettingsViewTest : public game_test::GameWorld {
 protected:
  SettingsViewTest() {
    engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Output::Recording);
    FromTemplate("Prefabs/SoundManager");
    manager = Make<game::GameManager>("GameManager");
    engine::GameObject* panel = engine.world().CreateObject("Settings");
    panel->SetActive(false);
    view = panel->AddComponent<game::SettingsView>();
    // Bound as scene data binds them.
    for (auto* list : {&view->Toggles, &view->AdsToggles})
      for (const char* name : {"on", "off"}) {
        auto* toggle = Make<engine::Toggle>(name, panel);
        // The handler takes no argument and the new value is dropped, so the view has to read the
        // state of its toggles itself. Setting a toggle in a test therefore runs the same path for
        // sound, ads and text speed.
        toggle->onValueChanged.AddListener([this](bool) { view->onToggleSwitch(); });
        list->push_back(toggle);
      }
    // Kept apart from the list because a test erases the first entry of Toggles; after that,
    // Toggles[0] is the "off" toggle, while soundOff still points at the same object.
    soundOn = view->Toggles[0].get();
    soundOff = view->Toggles[1].get();
    view->Slider = Make<engine::Slider>("Music", panel);
    view->Slider->onValueChanged.AddListener([this](float) { view->onSliderValueChange(); });
  }

  // A reference into the loaded table. Assigning to it changes the value in memory and leaves the
  // stored text alone, which is why SavedText can still be empty after such edits.
  game::Settings& Saved() { return *game::SettingsCsv::GetCsv().Settings(); }
  float MusicVolume() const { return game::SoundManager::Instance()->BGMAudioSource->volume(); }
  // A missing table reads as "", so comparing with "" checks that nothing has been saved since the
  // fresh data folder was made.
  std::string SavedText() const {
    auto& storage = engine::Storage::Instance();
    return storage.Exists("Settings") ? storage.ReadText("Settings") : "";
  }
  // Runs one frame after opening, so the checks that follow see the controls after the view has
  // had its start.
  void OpenPanel() {
    view->Open();
    Step();
  }

  game::GameManager* manager = nullptr;
  game::SettingsView* view = nullptr;
  engine::Toggle* soundOn = nullptr;
  engine::Toggle* soundOff = nullptr;
};

TEST_F(SettingsViewTest, StartShowsTheSavedValuesAndChangesAreHeardAndSaved) {
  Saved().SoundEffect = false;
  Saved().MusicVolume = 0.25f;
  Saved().Ads = false;
  OpenPanel();
  EXPECT_FLOAT_EQ(view->Slider->value, 0.25f);
  EXPECT_FALSE(soundOn->isOn);
  EXPECT_TRUE(soundOff->isOn);
  EXPECT_FALSE(view->AdsToggles[0]->isOn);
  EXPECT_EQ(SavedText(), "") << "showing the values saves nothing";

  view->Slider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.5f) << "heard at once";
  EXPECT_EQ(SavedText(), "") << "the slider alone saves nothing";
  soundOn->SetIsOn(true);
  EXPECT_TRUE(Saved().SoundEffect);
  // The row still holds 0.25 although 0.5 is already heard: a toggle saves the switches, while the
  // slider's value reaches the table when the panel closes, as the last check shows.
  EXPECT_EQ(SavedText(), "Id,SoundEffect,MusicVolume,Ads,TextSpeed\nsettings,True,0.25,False,Normal");
  view->AdsToggles[0]->SetIsOn(true);
  EXPECT_TRUE(game::AdsSettings::Enabled());
  view->onClickClose();
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(SavedText(), "Id,SoundEffect,MusicVolume,Ads,TextSpeed\nsettings,True,0.5,True,Normal");
}

TEST_F(SettingsViewTest, TitleButtonSavesAndLeavesForTheTitle) {
  for (const char* t : {"Prefabs/ActiveUtility", "Prefabs/ScreenManager"}) FromTemplate(t);
  OpenPanel();
  view->Slider->SetValue(0.1f);
  view->onClickTitle();
  EXPECT_FLOAT_EQ(Saved().MusicVolume, 0.1f);
  EXPECT_NE(SavedText().find("0.1"), std::string::npos);
  EXPECT_FALSE(manager->EnablePlayerInput()) << "the scene load holds its blocker";
}

// The setters still move the controls and raise their events while the blocker is held. What is
// tested is that the handlers then leave the volume, the settings, the open panel and the storage
// as they were.
TEST_F(SettingsViewTest, ChangesWhileInputIsBlockedApplyNothing) {
  OpenPanel();
  // Read before the slider moves, so the test does not depend on what the default volume is.
  const float volume = MusicVolume();
  manager->AddInputBlocker("Test");
  view->Slider->SetValue(0.05f);
  soundOff->SetIsOn(true);
  view->onClickClose();
  EXPECT_FLOAT_EQ(MusicVolume(), volume);
  EXPECT_TRUE(Saved().SoundEffect);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(SavedText(), "");
}

TEST_F(SettingsViewTest, AListWithoutAnOnToggleKeepsTheSavedValueAndLogs) {
  view->Toggles.erase(view->Toggles.begin());
  view->AdsToggles.erase(view->AdsToggles.begin());
  OpenPanel();
  soundOff->SetIsOn(false);
  // Called directly as well, so the handler runs even if the setter above found the toggle already
  // off and raised no event.
  view->onToggleSwitch();
  EXPECT_TRUE(Saved().SoundEffect);
  EXPECT_TRUE(Saved().Ads);
  EXPECT_TRUE(Logged("Toggles has no toggle named \"on\""));
  EXPECT_TRUE(Logged("AdsToggles has no toggle named \"on\""));
}

// The name of a text speed toggle is also the value written to the TextSpeed column, so renaming a
// toggle changes what is saved.
TEST_F(SettingsViewTest, TextSpeedShowsTheSavedOneAndSavesTheChosenOne) {
  engine::GameObject& panel = view->gameObject();
  for (const char* name : {"Slow", "Normal", "Fast", "Instant"}) {
    auto* toggle = Make<engine::Toggle>(name, &panel);
    toggle->onValueChanged.AddListener([this](bool) { view->onToggleSwitch(); });
    view->TextSpeedToggles.push_back(toggle);
  }
  Saved().TextSpeed = "Instant";
  OpenPanel();
  std::string on;
  // Joins the names of all toggles that are on, so a second one shows up too: with Slow and
  // Instant both on, the result would be "SlowInstant".
  for (const auto& toggle : view->TextSpeedToggles) on += toggle->isOn ? toggle->gameObject().name : "";
  EXPECT_EQ(on, "Instant");
  // Nothing here switches the other toggles off when one goes on. Instant is cleared silently
  // first, so that the handler runs once, with Fast as the one toggle that is on.
  view->TextSpeedToggles[3]->SetIsOnWithoutNotify(false);
  view->TextSpeedToggles[2]->SetIsOn(true);
  EXPECT_EQ(SavedText(), "Id,SoundEffect,MusicVolume,Ads,TextSpeed\nsettings,True,0.8,True,Fast");
}

TEST_F(SettingsViewTest, ASavedTableWithoutTheAdsColumnLoadsWithAdsOnAndSavesTheColumn) {
  engine::Storage::Instance().WriteText("Settings", "Id,SoundEffect,MusicVolume\nsettings,False,0.4");
  // Drops tables already held in memory; the next GetCsv then has to read the text just written
  // instead of returning settings loaded earlier.
  game::CsvCache::ResetForTesting();
  EXPECT_FALSE(Saved().SoundEffect);
  EXPECT_TRUE(Saved().Ads);
  EXPECT_EQ(Saved().TextSpeed, "Normal");
  game::SettingsCsv::GetCsv().Save();
  EXPECT_EQ(SavedText(), "Id,SoundEffect,MusicVolume,Ads,TextSpeed\nsettings,False,0.4,True,Normal");
}

}  // namespace
