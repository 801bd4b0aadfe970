/*
 * Sets up the title and turns its buttons into opening the chapter list, loading the main scene or
 * calling the game manager. Continue goes from the event table to the first event not done and on
 * to its chapter; when that gives no open chapter it takes the start button's path instead. The
 * handlers share ButtonEnable: the list's callback sets it again after a start, while a continue
 * leaves it cleared because the scene is on its way out.
 */
#include "game/scenes/TitleScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/FieldTraits.h"
#include "engine/ui/Button.h"
#include "game/data/EventCsv.h"
#include "game/data/SettingsCsv.h"
#include "game/scene_events/ComponentDescription.h"
#include "game/scenes/ChapterProgress.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/ManagerButtons.h"
#include "game/scenes/SceneSound.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/AdsPlatform.h"
#include "game/ui/ChaptersView.h"

namespace game {

void TitleScene::Start() {
  const std::string owner = DescribeComponent(*this);
  // Without event data there is no progress to continue. With data the button is not touched and
  // keeps its state from the scene.
  if (!EventCsv::GetCsv().IsHasData()) {
    if (ContinueButton) ContinueButton->interactable = false;
    else engine::log::Error(owner + ": no ContinueButton to disable");
  }
  AdsPlatform::Current().Initialize({});
  WithSound(owner, "the title music", [this](SoundManager& sound) {
    sound.PlayMusicWithVolume(BGMName, SettingsCsv::GetCsv().Settings()->MusicVolume, true);
  });
}

void TitleScene::OnClickStart() {
  if (!ButtonEnable) return;
  const std::string owner = DescribeComponent(*this);
  // Checked before the gate closes: with no list there would be no callback to open it again, and
  // the title's buttons would stay dead.
  if (!ChaptersView) {
    engine::log::Error(owner + ": no ChaptersView to open");
    return;
  }
  // Closed before Open, so that a callback made during Open is not overwritten afterwards.
  ButtonEnable = false;
  PlaySelectSound(owner);
  // The callback may come after the title is destroyed, so it holds a reference it can test
  // instead of a bare this.
  engine::Ref<TitleScene> self(this);
  ChaptersView->Open(ChapterCsv::GetCsv().All(), [self] {
    if (self) self->ButtonEnable = true;
  });
}

std::shared_ptr<Chapter> TitleScene::ContinueChapter() const {
  const std::string owner = DescribeComponent(*this);
  const auto& events = EventCsv::GetCsv().All();
  // Table order decides, not the furthest progress: with events done, done, not done, done, the
  // third is chosen although the fourth is done.
  auto notYet = std::find_if(events.begin(), events.end(), [](const auto& event) { return !event->IsDone; });
  if (notYet == events.end()) {
    engine::log::Warning(owner + ": every event is done, nothing to continue; the chapter list opens");
    return nullptr;
  }
  std::shared_ptr<Chapter> chapter = ChapterOfEvent((*notYet)->Id());
  if (!chapter) {
    engine::log::Error(owner + ": no chapter of the first event not yet done, " + (*notYet)->Id() +
                       "; the chapter list opens");
    return nullptr;
  }
  // A chapter still closed (one not finished yet, after the last that is)
  // is not entered by continuing either.
  if (!chapter->Open) {
    engine::log::Warning(owner + ": chapter " + chapter->Number + " of the first event not yet done, " +
                         (*notYet)->Id() + ", is closed; the chapter list opens");
    return nullptr;
  }
  return chapter;
}

void TitleScene::OnClickContinue() {
  if (!ButtonEnable) return;
  const std::string owner = DescribeComponent(*this);
  // Looked up before anything changes, so a missing manager leaves the gate open and the other
  // buttons working.
  GameManager* manager = ManagerFor(owner, "continue");
  if (!manager) return;
  const std::shared_ptr<Chapter> chapter = ContinueChapter();
  // This fallback must come before the gate closes and the sound plays: OnClickStart tests
  // ButtonEnable itself and would return at once if it were false, and it plays the Select sound
  // on its own.
  if (!chapter) {
    OnClickStart();
    return;
  }
  ButtonEnable = false;
  PlaySelectSound(owner);
  WithSound(owner, "leaving the title", [](SoundManager& sound) { sound.StopMusicWithFade(); });
  // The load type and chapter are set before the load is requested, so they are in place before
  // the new scene can start.
  manager->LoadType = LoadType::Continue;
  manager->CurrentChapter = chapter;
  manager->LoadSceneAsyncWithLabel("MainScene");
  engine::log::Info(chapter->Number + ":" + chapter->Title);
}

void TitleScene::OnClickShare() {
  // The gate is tested but not closed, so the button can be pressed again.
  if (ButtonEnable) PressManagerButton(DescribeComponent(*this), "share", &GameManager::Share);
}

void TitleScene::OnClickOtherApps() {
  if (ButtonEnable) PressManagerButton(DescribeComponent(*this), "other apps", &GameManager::OtherApps);
}

void TitleScene::OnClickReview() {
  if (ButtonEnable) PressManagerButton(DescribeComponent(*this), "review", &GameManager::OpenReviewPage);
}

void RegisterTitleSceneTypes() {
  engine::RegisterComponent<TitleScene>("TitleScene", [](auto& t) {
    t.Field("LoadSceneName", &TitleScene::LoadSceneName);
    t.Field("BGMName", &TitleScene::BGMName);
    t.Field("ContinueButton", &TitleScene::ContinueButton);
    t.Field("ChaptersView", &TitleScene::ChaptersView);
    t.Field("ButtonEnable", &TitleScene::ButtonEnable);
    t.Method("OnClickStart", &TitleScene::OnClickStart);
    t.Method("OnClickContinue", &TitleScene::OnClickContinue);
    t.Method("OnClickShare", &TitleScene::OnClickShare);
    t.Method("OnClickOtherApps", &TitleScene::OnClickOtherApps);
    t.Method("OnClickReview", &TitleScene::OnClickReview);
  });
}

}  // namespace game
