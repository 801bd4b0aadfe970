/*
 * Runs a game manager operation for a button; the lookup stands apart so that callers that work on
 * the manager themselves report its absence the same way.
 */
#include "game/scenes/ManagerButtons.h"

#include "engine/core/Log.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/SceneSound.h"

namespace game {

GameManager* ManagerFor(const std::string& owner, const char* what) {
  GameManager* manager = GameManager::Instance();
  if (!manager) engine::log::Error(owner + ": no GameManager; " + what + " does nothing");
  return manager;
}

void PressManagerButton(const std::string& owner, const char* what, void (GameManager::*operation)()) {
  PlaySelectSound(owner);
  // The sound comes first, so a press is heard even without a manager.
  if (GameManager* manager = ManagerFor(owner, what)) (manager->*operation)();
}

}  // namespace game
