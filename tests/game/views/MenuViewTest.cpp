// The menu bar: the settings and hint buttons play the select sound and
// open their views only while the menu is enabled and input is free; the
// hint opens at the first event not yet done.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "game/data/EventCsv.h"
#include "game/data/SettingsCsv.h"
#include "game/scenes/SettingsView.h"
#include "game/scenes/GameManager.h"
#include "game/services/GameWorldFixture.h"
#include "game/services/SoundManager.h"
#include "game/ui/HintView.h"
#include "game/views/MenuView.h"

namespace game_test {
namespace {

// Replaces the menu's two opening functions with ones that note what was opened, so most tests
// need no real views. Sounds go to a recorder.
class MenuViewTest : public GameWorld {
 protected:
  MenuViewTest() {
    auto* sound = Make<game::SoundManager>("SoundManager");
    // The order matters: the select clip stands third, and a later test removes it by shortening
    // this list to two.
    for (const char* clip : {"done", "get_item", "select", "game_clear"}) sound->audioClips.push_back(engine::AudioClip::Load(clip));
    sound->SEAudioSource = engine.world().CreateObject("SE", &sound->gameObject())->AddComponent<engine::AudioSource>();
    game::SettingsCsv::GetCsv().Settings()->SoundEffect = true;
    manager = Make<game::GameManager>("GameManager");
    menu = Make<game::MenuView>("Menu");
    menu->OpenSettingsView = [this] { opened.push_back("settings"); };
    menu->OpenHintView = [this](const std::shared_ptr<game::Event>& ev) { opened.push_back("hint " + ev->Id()); };
  }

  size_t SoundsPlayed() const { return recorder.Sounds().size(); }

  // Set up before the constructor body runs, so the audio system exists before the sound manager
  // and its source.
  engine::RecordingAudioBackend& recorder =
      *engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Output::Recording)->Recorder();
  game::GameManager* manager = nullptr;
  game::MenuView* menu = nullptr;
  std::vector<std::string> opened;
};

TEST_F(MenuViewTest, ClicksPlayTheSelectSoundAndOpenTheirViewAtTheFirstEventNotDone) {
  game::EventCsv& events = game::EventCsv::GetCsv();
  ASSERT_GE(events.All().size(), 2u);
  // With the first event done, the hint has to pass over it and open at the second.
  events.All()[0]->IsDone = true;
  menu->ClickMenu();
  menu->ClickHint();
  EXPECT_EQ(opened, (std::vector<std::string>{"settings", "hint " + events.All()[1]->Id()}));
  // Stops the test here if a sound is missing, since the next line reads the second entry.
  ASSERT_EQ(SoundsPlayed(), 2u);
  EXPECT_EQ(recorder.Sounds()[1].clip, "select");
}

// The two gates are tried one at a time: first the menu is disabled with input free, then it is
// enabled with input blocked. Either alone must stop both sound and opening.
TEST_F(MenuViewTest, ClicksWhileDisabledOrInputIsBlockedPlayAndOpenNothing) {
  menu->IsEnable = false;
  menu->ClickMenu();
  menu->ClickHint();
  menu->IsEnable = true;
  manager->AddInputBlocker("Test");
  menu->ClickMenu();
  menu->ClickHint();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(SoundsPlayed(), 0u);
}

TEST_F(MenuViewTest, HintWithEveryEventDoneOpensNothingAndViewsNotYetSetOpenNothing) {
  for (const auto& ev : game::EventCsv::GetCsv().All()) ev->IsDone = true;
  menu->ClickHint();
  EXPECT_TRUE(opened.empty());
  menu->OpenSettingsView = nullptr;
  menu->ClickMenu();
  EXPECT_TRUE(opened.empty());
  // The sound belongs to the click and not to the opening, so both clicks are heard although
  // nothing opened.
  EXPECT_EQ(SoundsPlayed(), 2u);
}

TEST_F(MenuViewTest, ClicksOpenTheirViewEvenWhenTheSelectSoundFails) {
  // Keeps "done" and "get_item", so looking for the select clip fails. The failure is logged and
  // must not keep the views from opening.
  game::SoundManager::Instance()->audioClips.resize(2);  // no Select clip
  menu->ClickMenu();
  menu->ClickHint();
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(Logged("MenuView: the Select sound failed"));
}

TEST_F(MenuViewTest, AMenuWithItsViewsInSceneDataOpensThem) {
  auto* settings = Make<game::SettingsView>("Settings");
  auto* hints = Make<game::HintView>("Hints");
  // Both panels start hidden, so finding them active later proves that the click opened them.
  for (auto* panel : {&settings->gameObject(), &hints->gameObject()}) panel->SetActive(false);
  engine::GameObject* bar = engine.world().CreateObject("Bar");
  // The bar stays inactive until both views are assigned, so the menu wakes with its fields
  // filled. The test sets no opening functions on it, so the opening must come from those fields.
  bar->SetActive(false);
  auto* wired = bar->AddComponent<game::MenuView>();
  wired->SettingsView = settings;
  wired->HintView = hints;
  bar->SetActive(true);
  wired->ClickMenu();
  EXPECT_TRUE(settings->gameObject().activeSelf());
  wired->ClickHint();
  EXPECT_TRUE(hints->gameObject().activeSelf());
  // Stops before the id is read if the hint view was opened without an event.
  ASSERT_NE(hints->Event, nullptr);
  EXPECT_EQ(hints->Event->Id(), game::EventCsv::GetCsv().GetNotYetEvent()->Id());
}

}  // namespace
}  // namespace game_test
