#include "game/scenes/DebugSceneFlow.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/scenes/GameManager.h"

namespace game {

std::string DebugSceneFlow::NextScene(const std::string& sceneName) {
  if (sceneName == "TitleScene") return "MainScene";
  if (sceneName == "MainScene") return "IntermediaryScene";
  if (sceneName == "IntermediaryScene") return "EndingScene";
  return "TitleScene";
}

bool DebugSceneFlow::Next() {
  GameManager* manager = GameManager::Instance();
  engine::Engine* running = engine::Engine::Current();
  if (!manager || !running || !manager->EnablePlayerInput()) return false;
  const std::string& current = running->scenes().ActiveSceneName();
  const std::string next = NextScene(current);
  engine::log::Info("DebugSceneFlow: " + current + " -> " + next);
  if (next == "MainScene")
    manager->LoadSceneAsyncWithLabel(next);
  else if (next == "IntermediaryScene")
    manager->LoadScene(next, 2, 2);
  else if (next == "EndingScene")
    manager->LoadScene(next, 3, 4);
  else
    manager->LoadScene(next, 3, 3);
  return true;
}

}  // namespace game
