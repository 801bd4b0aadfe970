#pragma once
// The buttons of the title and the ending that hand over to the game
// manager (share, review page, other apps): the Select sound, then the
// manager's operation; without a manager, an error naming `owner` and `what`.

#include <string>

namespace game {

class GameManager;

void PressManagerButton(const std::string& owner, const char* what, void (GameManager::*operation)());

// The game manager, or nullptr with an error naming `owner` and what could not be done.
GameManager* ManagerFor(const std::string& owner, const char* what);

}  // namespace game
