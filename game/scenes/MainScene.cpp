/*
 * Starts play of the current chapter and leaves the scene when it is cleared. Start decides
 * between the title card and immediate music, connects the clear signals, opens the first view and
 * then checks events, in that order. The first view and first music come from condition lists in
 * scene data, read by the same last-match rule but with different fallbacks. Leaving goes through
 * the game manager, which fades and loads the next scene.
 */
#include "game/scenes/MainScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/data/SettingsCsv.h"
#include "game/events/EventController.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/SceneSound.h"
#include "game/scenes/TitleView.h"
#include "game/services/SceneSingleton.h"
#include "game/services/SoundManager.h"
#include "game/views/GameController.h"
#include "game/views/ViewController.h"

namespace game {
namespace {

// The Value of the last entry whose condition holds; nullptr when none does.
const ConditionSet* LastHolding(const std::vector<ConditionSet>& list) {
  // The whole list is walked and later matches win: if entries 0 and 2 of three hold, entry 2 is
  // returned. The pointer refers into the list, so the list must not change while it is used.
  const ConditionSet* found = nullptr;
  for (const ConditionSet& entry : list)
    if (EventController::CheckCondition(entry.Condition)) found = &entry;
  return found;
}

}  // namespace

MainScene* MainScene::Instance() { return SceneSingleton<MainScene>::Get(); }

void MainScene::Awake() { SceneSingleton<MainScene>::Claim(*this); }

void MainScene::Start() {
  if (Instance() != this) return;
  GameManager* manager = GameManager::Instance();
  const std::shared_ptr<Chapter> chapter = manager ? manager->CurrentChapter : nullptr;
  // A chapter can come only from a manager, so once chapter is non-null the manager pointer may be
  // followed, here and in the log check below.
  if (!chapter || manager->LoadType == LoadType::Continue || !TitleView) {
    if (chapter && manager->LoadType == LoadType::New)
      engine::log::Error("MainScene " + gameObject().Path() + ": no TitleView; the chapter starts without its card");
    SetupBGM();
  } else {
    engine::Ref<MainScene> self(this);
    // Added before the animation starts, so the finish cannot come without a listener; the Ref
    // keeps the callback from reaching a scene that is gone.
    TitleView->onFinish.Add([self] {
      if (self) self->SetupBGM();
    });
    TitleView->StartTitleAnimation("Chapter " + chapter->Number, chapter->Title);
  }

  // Connected before the first view opens and events are checked, so a clear raised by either
  // already has its handler.
  if (GameController* controller = GameController::Instance()) {
    engine::Ref<MainScene> self(this);
    controller->onChapterClear.Add([self] {
      if (self) self->ChapterClear();
    });
    controller->onGameClear.Add([self] {
      if (self) self->GameClear();
    });
  } else {
    engine::log::Error("MainScene " + gameObject().Path() +
                       ": no GameController in the scene; chapter clear and game clear cannot leave it");
  }

  const std::string firstView = GetFirstViewName();
  if (firstView.empty())
    engine::log::Error("MainScene " + gameObject().Path() + ": FirstViewConditions is empty; no view opens");
  else if (ViewController* views = ViewController::Instance())
    views->OpenView(firstView, ViewTransitionType::None);
  else
    engine::log::Error("MainScene: no ViewController in the scene; the first view \"" + firstView + "\" cannot open");

  if (EventController* events = EventController::Instance()) events->CheckDetectEvent();
}

std::string MainScene::GetFirstViewName() const {
  if (FirstViewConditions.empty()) return {};
  // When no condition holds, the first entry serves as the default.
  const ConditionSet* found = LastHolding(FirstViewConditions);
  return found ? found->Value : FirstViewConditions.front().Value;
}

std::string MainScene::GetFirstMusic() const {
  // No default here: with no match the name is empty and SetupBGM leaves the sound as it is.
  const ConditionSet* found = LastHolding(FirstMusicConditions);
  return found ? found->Value : std::string();
}

void MainScene::SetupBGM() {
  const std::string music = GetFirstMusic();
  if (music.empty()) return;
  WithSound("MainScene", "the first music", [&music](SoundManager& sound) {
    sound.PlayMusicWithVolume(music, SettingsCsv::GetCsv().Settings()->MusicVolume, true);
  });
}

void MainScene::ChapterClear() {
  WithSound("MainScene", "chapter clear", [](SoundManager& sound) { sound.StopMusicWithFade(); });
  if (GameManager* manager = GameManager::Instance()) manager->LoadScene("IntermediaryScene", 2, 2);
}

void MainScene::GameClear() {
  WithSound("MainScene", "game clear", [](SoundManager& sound) {
    sound.PlaySound(SoundType::GameClear);
    sound.SetMusicVolumeFade(0);
  });
  if (GameManager* manager = GameManager::Instance()) manager->LoadScene("EndingScene", 3, 4);
}

void RegisterMainSceneTypes() {
  engine::RegisterRecord<ConditionSet>("ConditionSet", [](auto& t) {
    t.Field("Condition", &ConditionSet::Condition);
    t.Field("Value", &ConditionSet::Value);
  });
  // ChapterClear and GameClear are registered too, so scene data can name them besides the
  // handlers connected in Start.
  engine::RegisterComponent<MainScene>("MainScene", [](auto& t) {
    t.Field("FirstViewConditions", &MainScene::FirstViewConditions);
    t.Field("FirstMusicConditions", &MainScene::FirstMusicConditions);
    t.Field("TitleView", &MainScene::TitleView);
    t.Method("ChapterClear", &MainScene::ChapterClear);
    t.Method("GameClear", &MainScene::GameClear);
  });
}

}  // namespace game
