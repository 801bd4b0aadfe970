#pragma once
// Rules run for real over a small rule table: an engine (background work in
// lockstep) with the persistent singletons made from their templates (game
// manager, timing utility, screen manager, sound manager on a recorder) and
// the scene's controllers (events, gating, inventory, views, texts) on
// objects of their own. Events done are noted with their time.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/BackgroundWorker.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "game/events/EventController.h"
#include "game/events/RuleTestFixture.h"
#include "game/scenes/GameManager.h"
#include "game/text/TextController.h"
#include "game/text/TextView.h"
#include "game/views/GameController.h"
#include "game/views/ScreenManager.h"
#include "game/views/ViewController.h"
#include "support/StepUntil.h"

namespace game_test {

class RuleRunTest : public RuleTest {
 protected:
  RuleRunTest() {
    UseGameContent();  // the singletons' templates and sound clips
    for (const char* prefab : {"Prefabs/GameManager", "Prefabs/ActiveUtility", "Prefabs/ScreenManager",
                               "Prefabs/SoundManager"})
      engine.world().Instantiate(*engine::TemplateLibrary::Get(prefab));
    UseTestResources();
    WriteResource("Settings", "Id,SoundEffect,MusicVolume\nsettings,True,0.8\n");
    WriteResource("ItemData", "Id,Name,Text,TextGroupId\nkey01,鍵,小さな鍵だ。,\nmemo01,メモ,読めない。,tg0103\n");
    events = Make<game::EventController>("EventController");
    gating = Make<game::GameController>("GameController");
    Make<game::ViewController>("ViewController");
    WriteResource("TextData", "Id,Group,Action,Params\n");
    // A bare dialogue window: scripts run on the virtual clock and wait for taps.
    Make<game::TextController>("TextController")->TextView = Make<game::TextView>("TextView");
    Inventory();
    events->onDoneWithId.Add([this](const std::string& id) { done.push_back({id, Now()}); });
  }

  template <class T>
  T* Make(const std::string& name) {
    return engine.world().CreateObject(name)->AddComponent<T>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1 / 60.f);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  std::optional<int> StepUntil(const std::function<bool()>& condition, int limit = 600) {
    return testing_support::StepUntil(engine, condition, limit);
  }
  static double Now() { return engine::Time::time(); }

  static bool InputEnabled() { return game::GameManager::Instance()->EnablePlayerInput(); }
  bool InterfaceDisabled() const { return !gating->DisableInterfaceViewsDictionary.empty(); }
  static bool ScreenCovered() {
    const game::ScreenManager* screen = game::ScreenManager::Instance();
    if (!screen) return false;
    for (const auto& layer : screen->EffectViews)
      if (layer->gameObject().activeSelf()) return true;
    return false;
  }
  // The ids of the owned items, in table order.
  static std::vector<std::string> ItemTable() {
    std::vector<std::string> ids;
    for (const auto& item : game::ItemCsv::GetCsv().All()) ids.push_back(item->Id());
    return ids;
  }
  bool Logged(std::string_view part) const { return log_.Mentions(part); }

  struct Done {
    std::string eventId;
    double time;
  };

  engine::LockstepScope lockstep;
  engine::Engine engine{TEST_CONTENT_DIR};
  engine::RecordingAudioBackend& recorder =
      *engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Output::Recording)->Recorder();
  game::EventController* events = nullptr;
  game::GameController* gating = nullptr;
  std::vector<Done> done;
};

}  // namespace game_test
