/*
 * Holds the state that outlives a scene and the two ways to change scenes: a plain load between
 * two fades, and a background load with a progress label. Both add an input blocker before the
 * screen fades out and remove it when the fade-in ends, also after a load that failed. Delayed
 * callbacks find the manager again through Instance and do not keep a pointer. Awake picks up the
 * number given to SetStartChapter, so that call has to come before the manager wakes. Sharing and
 * the store links are handed on to the platform services.
 */
#include "game/scenes/GameManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/scene/FieldTraits.h"
#include "engine/scene/SceneManager.h"
#include "game/data/CsvValue.h"
#include "game/data/EventCsv.h"
#include "game/data/Progress.h"
#include "game/scenes/BackgroundSceneLoad.h"
#include "game/scenes/ChapterProgress.h"
#include "game/services/Device.h"
#include "game/services/PersistentSingleton.h"
#include "game/services/ShareSheet.h"
#include "game/ui/AlertManager.h"
#include "game/views/ScreenManager.h"

namespace game {
namespace {

// Each kind of load has its own key, so the end of one does not take away the blocker of the
// other.
constexpr const char* kPlainLoadBlocker = "GameManager1";
constexpr const char* kLabelLoadBlocker = "GameManager2";

ScreenManager& Screen() {
  ScreenManager* screen = ScreenManager::Instance();
  if (!screen) throw std::logic_error("GameManager: no ScreenManager to fade the screen");
  return *screen;
}

void RemoveBlockerLater(const char* key) {
  if (GameManager* manager = GameManager::Instance()) manager->RemoveInputBlocker(key);
}

// "Loading..." and the progress in whole percent, halves rounded up.
std::string LoadingText(float progress) {
  // A progress of 0.456 gives 45.6, which rounds to 46 and reads "Loading...46%".
  return "Loading..." + std::to_string(std::lround(progress * 100.0)) + "%";
}

std::string& StartChapterNumber() {
  // The static is created on first use and belongs to no object, so the number can be stored
  // before a manager exists.
  static std::string number;
  return number;
}

std::shared_ptr<Chapter> FindChapter(const std::string& number) {
  for (const auto& chapter : ChapterCsv::GetCsv().All())
    if (chapter->Number == number) return chapter;
  return nullptr;
}

// Whether an event of a chapter before `chapter` is done.
bool HasProgressBefore(const Chapter& chapter) {
  const int number = csv_value::ParseInteger(chapter.Number);
  // For chapter 3 the inner loop tests a done event against chapters 1 and 2. An event that is not
  // done leaves the loop at once, and for chapter 1 the loop has nothing to test.
  for (const auto& event : EventCsv::GetCsv().All())
    for (int earlier = 1; earlier < number && event->IsDone; ++earlier)
      if (IsEventOfChapter(event->Id(), std::to_string(earlier))) return true;
  return false;
}

// A chapter started from the command line on a folder that has played
// nothing before it starts as the chapter list would start it; saved
// progress is left as it is.
void PrepareStartChapter(const Chapter& chapter) {
  // A failure in the tables or in saving ends here as a log line, so Awake still finishes with the
  // chapter selected.
  try {
    if (chapter.Number == "1" || HasProgressBefore(chapter)) return;
    Progress::Instance().ChapterStarted(chapter);
    engine::log::Info("GameManager: no progress before chapter " + chapter.Number +
                      "; the chapters before it are set as played, as the chapter list does");
  } catch (const std::exception& e) {
    engine::log::Error("GameManager: progress for chapter " + chapter.Number + " is not set up: " + e.what());
  }
}

}  // namespace

void GameManager::SetStartChapter(std::string number) { StartChapterNumber() = std::move(number); }

GameManager* GameManager::Instance() { return PersistentSingleton<GameManager>::Get(); }

void GameManager::Awake() {
  // A manager that does not get the singleton stops here and leaves the frame settings and the
  // start chapter alone.
  if (!PersistentSingleton<GameManager>::Claim(*this)) return;
  if (engine::SystemHost* running = engine::SystemHost::Current()) {
    running->SetTargetFrameRate(60);
    running->SetVSyncCount(1);
  }
  if (const std::string& number = StartChapterNumber(); !number.empty()) {
    // An unknown number leaves CurrentChapter null, and LoadType becomes New all the same.
    CurrentChapter = FindChapter(number);
    LoadType = game::LoadType::New;
    if (!CurrentChapter)
      engine::log::Error("GameManager: the chapter table has no chapter " + number);
    else
      PrepareStartChapter(*CurrentChapter);
  }
}

void GameManager::AddInputBlocker(const std::string& key) { playerInputBlockerKeys.push_back(key); }

void GameManager::RemoveInputBlocker(const std::string& key) {
  auto it = std::find(playerInputBlockerKeys.begin(), playerInputBlockerKeys.end(), key);
  // One entry goes per call: a key added twice blocks until it is removed twice, and a key that is
  // not in the list changes nothing.
  if (it != playerInputBlockerKeys.end()) playerInputBlockerKeys.erase(it);
}

void GameManager::LoadScene(const std::string& sceneName, float fadeoutDuration, float fadeinDuration) {
  AddInputBlocker(kPlainLoadBlocker);
  // The name and duration are captured by value, because the callback can run after this function
  // has returned and its reference parameter is no longer valid.
  Screen().FadeOut(fadeoutDuration, [sceneName, fadeinDuration] {
    try {
      engine::Scenes().LoadScene(sceneName);
      // This comes after the load, so when the load throws, an open popup stays with the scene
      // that is kept.
      AlertManager::CloseOpenPopup();
    } catch (const std::exception& e) {
      // The scene stays as it was; the fade-in below still gives input back.
      engine::log::Error(std::string("GameManager: ") + e.what());
    }
    Screen().FadeIn(fadeinDuration, [] { RemoveBlockerLater(kPlainLoadBlocker); });
  });
}

void GameManager::LoadSceneAsyncWithLabel(const std::string& sceneName) {
  AddInputBlocker(kLabelLoadBlocker);
  Screen().FadeOut(1, [sceneName] {
    // The call with one argument selects the coroutine overload of LoadScene, not the fading one
    // above.
    if (GameManager* manager = GameManager::Instance()) manager->StartRoutine(manager->LoadScene(sceneName));
  });
}

// The name is taken by value so that the coroutine owns a copy across its waits; a reference would
// point into the fade callback, which may be destroyed before the load ends.
engine::Routine GameManager::LoadScene(std::string sceneName) {
  std::shared_ptr<BackgroundSceneLoad> load;
  try {
    load = BackgroundSceneLoad::Start(sceneName);
  } catch (const std::exception& e) {
    engine::log::Error(std::string("GameManager: ") + e.what());
  }
  if (load) Screen().ShowScreenText(true);
  // Progress is held at 0.9 until activation is allowed, so reaching it means the scene is ready.
  // A failed load is set to null, which ends the loop and leads into the branch that gives the
  // screen back.
  while (load && load->Progress() < 0.9f) {
    if (load->Failed()) load = nullptr;
    else {
      Screen().SetScreenText(LoadingText(load->Progress()));
      co_await engine::NextFrame();
    }
  }
  if (!load) {
    // The scene stays as it was: the screen and input are given back.
    engine::log::Error("GameManager: the scene \"" + sceneName + "\" could not be loaded");
    Screen().ShowScreenText(false);
    Screen().FadeIn(1, [] { RemoveBlockerLater(kLabelLoadBlocker); });
    co_return;
  }
  // The loop stops before a label for 0.9 is written, so the last text is set by hand and stays
  // readable for half a second.
  Screen().SetScreenText("Loading...99%");
  co_await engine::WaitSeconds(0.5f);
  // The popup is closed before activation, while the old scene is still the active one.
  AlertManager::CloseOpenPopup();
  load->AllowActivation();
  Screen().ShowScreenText(false);
  Screen().FadeIn(2, [] { RemoveBlockerLater(kLabelLoadBlocker); });
}

void GameManager::Share() {
  ShareRequest request{"脱出ゲームで遊ぼう！", AppInfo.AppName, ""};
  switch (Device::Platform()) {
    case RuntimePlatform::Android: request.text = AppInfo.Android_AppUrl; break;
    case RuntimePlatform::IPhonePlayer: request.text = AppInfo.iOS_AppUrl; break;
    case RuntimePlatform::Other: break;
  }
  ShowShareSheet(request);
}

void GameManager::OpenReviewPage() { Device::OpenURL(AppInfo.Android_ReviewUrl); }

void GameManager::OtherApps() { Device::OpenURL(AppInfo.Android_OtherApps); }

void GameManager::Review() {
  if (Device::Platform() == RuntimePlatform::Android) engine::log::Info("Android");
}

void RegisterGameManagerTypes() {
  engine::RegisterEnum<game::LoadType>("LoadType", {{"New", LoadType::New}, {"Continue", LoadType::Continue}});
  engine::RegisterRecord<AppInfo>("AppInfo", [](auto& t) {
    t.Field("AppName", &AppInfo::AppName);
    t.Field("iOS_AppUrl", &AppInfo::iOS_AppUrl);
    t.Field("iOS_ReviewUrl", &AppInfo::iOS_ReviewUrl);
    t.Field("iOS_OtherApps", &AppInfo::iOS_OtherApps);
    t.Field("Android_AppUrl", &AppInfo::Android_AppUrl);
    t.Field("Android_ReviewUrl", &AppInfo::Android_ReviewUrl);
    t.Field("Android_OtherApps", &AppInfo::Android_OtherApps);
  });
  // CurrentChapter and the blocker list are not registered as fields, so they are filled by code
  // and not from scene data.
  engine::RegisterComponent<GameManager>("GameManager", [](auto& t) {
    t.Field("LoadType", &GameManager::LoadType);
    t.Field("AppInfo", &GameManager::AppInfo);
    t.Method("Share", &GameManager::Share);
    t.Method("OpenReviewPage", &GameManager::OpenReviewPage);
    t.Method("OtherApps", &GameManager::OtherApps);
    t.Method("Review", &GameManager::Review);
  });
}

}  // namespace game
