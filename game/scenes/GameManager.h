#pragma once
// The persistent state of play: the chapter being played and how it was
// entered, the app's links, and the input blockers. Player input is enabled
// only while no blocker is held; every tap handler asks EnablePlayerInput.
//
// It also moves between the four scenes ("TitleScene", "MainScene",
// "IntermediaryScene", "EndingScene"), always behind a fade of the screen
// manager and with a blocker held until the fade-in after the load:
//   LoadScene(name, out, in)       "GameManager1": fade out, load at once, fade in
//   LoadSceneAsyncWithLabel(name)  "GameManager2": fade out 1 s, load in the
//                                  background showing "Loading...NN%", fade in 2 s
// The blockers are not reset by a scene load; an open popup is closed when
// the scene is left (under the fade, before the new scene shows).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/data/ChapterCsv.h"
#include "game/scenes/AppInfo.h"
#include "game/scenes/LoadType.h"

namespace game {

class GameManager : public engine::Component {
 public:
  static GameManager* Instance();

  // The chapter every game manager of this process starts with (entered at
  // its start, LoadType New), by its Number; for starting a chapter from the
  // command line. A number the chapter table lacks is logged when the
  // manager wakes, and it starts with no chapter.
  static void SetStartChapter(std::string number);

  game::LoadType LoadType = game::LoadType::New;
  // The live record of the chapter table (flags set on it are saved with it).
  std::shared_ptr<Chapter> CurrentChapter;
  game::AppInfo AppInfo;

  bool EnablePlayerInput() const { return playerInputBlockerKeys.empty(); }
  // Appends `key` (a key may be held more than once).
  void AddInputBlocker(const std::string& key);
  // Removes the first `key` held; nothing when it is not held.
  void RemoveInputBlocker(const std::string& key);

  void LoadScene(const std::string& sceneName, float fadeoutDuration, float fadeinDuration);
  void LoadSceneAsyncWithLabel(const std::string& sceneName);
  // The background load with the progress text; runs on this component so
  // that it goes on across the scene change.
  engine::Routine LoadScene(std::string sceneName);

  // Share sheet with the title "脱出ゲームで遊ぼう！", the app name as subject and
  // the store link of the platform as text (none on a desktop).
  void Share();
  void OpenReviewPage();
  void OtherApps();
  // The in-app review hook (nothing to request outside the stores).
  void Review();

 protected:
  void Awake() override;

 private:
  std::vector<std::string> playerInputBlockerKeys;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterGameManagerTypes();

}  // namespace game
