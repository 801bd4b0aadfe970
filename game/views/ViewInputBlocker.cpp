/*
 * Passes each key to the GameManager live at the moment of the call, so an unblock must use the
 * same key as its block.
 */
#include "game/views/ViewInputBlocker.h"

#include "game/scenes/GameManager.h"

namespace game {

void BlockViewInput(const std::string& key) {
  if (GameManager* manager = GameManager::Instance()) manager->AddInputBlocker(key);
}

void UnblockViewInput(const std::string& key) {
  if (GameManager* manager = GameManager::Instance()) manager->RemoveInputBlocker(key);
}

}  // namespace game
