/*
 * Looks the active scene up in a fixed table and starts the load that leads out of it, through the
 * game manager so that its fades and input blocker apply.
 */
#include "game/scenes/DebugSceneFlow.h"

#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/GameManager.h"

namespace game {
namespace {

struct Step {
  const char* from;
  const char* to;
  float fadeOut, fadeIn;  // a fade-out of 0: the background load with the progress text
};

constexpr Step kCycle[] = {
    {"TitleScene", "MainScene", 0, 0},
    {"MainScene", "IntermediaryScene", 2, 2},
    {"IntermediaryScene", "EndingScene", 3, 4},
    {"EndingScene", "TitleScene", 3, 3},
};

const Step& StepFrom(const std::string& sceneName) {
  for (const Step& step : kCycle)
    if (sceneName == step.from) return step;
  // A scene missing from the table takes the last row, so that row must stay the one that leads to
  // the title.
  return kCycle[std::size(kCycle) - 1];
}

}  // namespace

bool DebugSceneFlow::Next() {
  GameManager* manager = GameManager::Instance();
  engine::SceneManager* scenes = engine::SceneManager::Current();
  if (!manager || !scenes || !manager->EnablePlayerInput()) return false;
  const std::string& current = scenes->ActiveSceneName();
  const Step& step = StepFrom(current);
  engine::log::Info("DebugSceneFlow: " + current + " -> " + step.to);
  // The table holds a literal 0 for this case, so the exact float comparison is reliable.
  if (step.fadeOut == 0)
    manager->LoadSceneAsyncWithLabel(step.to);
  else
    manager->LoadScene(step.to, step.fadeOut, step.fadeIn);
  return true;
}

}  // namespace game
