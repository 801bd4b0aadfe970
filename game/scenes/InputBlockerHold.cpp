/*
 * Pairs each added blocker with at most one removal, and looks the manager up anew for both.
 */
#include "game/scenes/InputBlockerHold.h"

#include <utility>

#include "game/scenes/GameManager.h"

namespace game {

InputBlockerHold::InputBlockerHold(std::string key) : key_(std::move(key)) {
  if (GameManager* manager = GameManager::Instance()) {
    manager->AddInputBlocker(key_);
    // Stays false without a manager, so Release() cannot remove another holder's equal key.
    held_ = true;
  }
}

void InputBlockerHold::Release() {
  if (!held_) return;
  held_ = false;
  if (GameManager* manager = GameManager::Instance()) manager->RemoveInputBlocker(key_);
}

}  // namespace game
