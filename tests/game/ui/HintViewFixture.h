#pragma once
// A world for the hint view: the simulated ads with both rewarded wrappers,
// the sound, screen and alert managers, the asset service for the hint
// pictures, and a hint view built by hand, open for "e1002" once a test
// opens it.

#include <memory>
#include <string>

#include "engine/assets/AddressableAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/EventCsv.h"
#include "game/services/ads/AdsFixture.h"
#include "game/ui/AlertManager.h"
#include "game/ui/HintView.h"
#include "game/views/ScreenManager.h"

namespace hint_test {

using game::HintView;

class HintViewWorld : public ads_test::AdsWorld {
 protected:
  HintViewWorld() {
    engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Output::Recording);
    engine.AddSystem<engine::AddressableAssets>(engine);
    for (const char* t : {"Prefabs/SoundManager", "Prefabs/ScreenManager", "Prefabs/AlertManager"}) FromTemplate(t);
    MakeWrapper<game::AdMobRewardedAd>("RewardedAd");
    MakeWrapper<game::AdMobRewardedInterstitialAd>("RewardedInterstitialAd");
    view = Make<HintView>("HintView");
    view->HintText = Make<engine::Text>("HintCaption", &view->gameObject());
    view->AnswerText = Make<engine::Text>("AnswerCaption", &view->gameObject());
    view->HintButton = Make<engine::Button>("HintButton", &view->gameObject());
    view->AnswerButton = Make<engine::Button>("AnswerButton", &view->gameObject());
    view->NoticeText = Make<engine::Text>("Notice", &view->gameObject());
    event = game::EventCsv::GetCsv().GetEvent("e1002");
    popup = game::AlertManager::Instance()->Popup.get();
  }

  bool IndicatorShown() const { return game::ScreenManager::Instance()->IndicatorView->activeSelf(); }
  bool PopupShown() const { return popup->gameObject().activeSelf(); }
  std::string SavedEvents() const {
    auto& storage = engine::Storage::Instance();
    return storage.Exists("Event") ? storage.ReadText("Event") : "";
  }
  // Steps until the request is over and the work queue has run dry.
  void Settle() {
    for (int i = 0; i < 20 || (view && view->IsAdInFlight()) || utility->MainTherdWorks.Count() > 0; ++i) {
      provider.WaitForDeliveries();
      Step();
    }
  }

  HintView* view = nullptr;
  std::shared_ptr<game::Event> event;
  game::Popup* popup = nullptr;
};

}  // namespace hint_test
