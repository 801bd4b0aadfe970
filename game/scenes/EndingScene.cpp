/*
 * Runs the ending screen: at its start it begins the music, records the current chapter as cleared
 * and schedules the review hook, then leaves the rest to four buttons. Each button first asks
 * PlayerInputEnabled and then works through the game manager. The manager is looked up when it is
 * needed and not stored, so the component keeps no pointer to it.
 */
#include "game/scenes/EndingScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/data/Progress.h"
#include "game/data/SettingsCsv.h"
#include "game/scene_events/ComponentDescription.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/ManagerButtons.h"
#include "game/scenes/PlayerInput.h"
#include "game/scenes/SceneSound.h"
#include "game/services/ActiveUtility.h"
#include "game/services/SoundManager.h"

namespace game {

void EndingScene::Start() {
  const std::string owner = DescribeComponent(*this);
  WithSound(owner, "the ending music", [](SoundManager& sound) {
    sound.PlayMusicWithVolume(kMusic, SettingsCsv::GetCsv().Settings()->MusicVolume, true);
  });
  GameManager* manager = GameManager::Instance();
  // Without a manager or a chosen chapter there is nothing to mark, and the scene carries on.
  if (manager && manager->CurrentChapter) {
    Progress::Instance().GameCleared(*manager->CurrentChapter);
  }
  if (ActiveUtility* utility = ActiveUtility::Instance()) {
    utility->DelayAction(kReviewDelay, [] {
      // The manager is fetched again after the delay, and the lambda captures nothing, so it holds
      // no pointer to this scene or to a manager that could be gone by then.
      if (GameManager* later = GameManager::Instance()) later->Review();
    });
  } else {
    engine::log::Warning(owner + ": no ActiveUtility; the review hook is not called");
  }
}

void EndingScene::OnClickTitle() {
  if (!PlayerInputEnabled()) return;
  const std::string owner = DescribeComponent(*this);
  PlaySelectSound(owner);
  // LoadScene puts up its input blocker before the fade begins, so a second click during the
  // change is ignored.
  if (GameManager* manager = ManagerFor(owner, "back to the title")) manager->LoadScene("TitleScene", 3, 3);
}

void EndingScene::OnClickShare() {
  if (PlayerInputEnabled()) PressManagerButton(DescribeComponent(*this), "share", &GameManager::Share);
}

void EndingScene::OnClickReview() {
  if (PlayerInputEnabled()) PressManagerButton(DescribeComponent(*this), "review", &GameManager::OpenReviewPage);
}

void EndingScene::OnClickOtherApps() {
  if (PlayerInputEnabled()) PressManagerButton(DescribeComponent(*this), "other apps", &GameManager::OtherApps);
}

void RegisterEndingSceneTypes() {
  engine::RegisterComponent<EndingScene>("EndingScene", [](auto& t) {
    t.Method("OnClickTitle", &EndingScene::OnClickTitle);
    t.Method("OnClickShare", &EndingScene::OnClickShare);
    t.Method("OnClickReview", &EndingScene::OnClickReview);
    t.Method("OnClickOtherApps", &EndingScene::OnClickOtherApps);
  });
}

}  // namespace game
