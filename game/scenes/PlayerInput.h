#pragma once
// Whether the player may act now: no input blocker is held by the game
// manager. Without a game manager (a scene under test) nothing can hold one.

#include "game/scenes/GameManager.h"

namespace game {

inline bool PlayerInputEnabled() {
  const GameManager* manager = GameManager::Instance();
  return !manager || manager->EnablePlayerInput();
}

}  // namespace game
