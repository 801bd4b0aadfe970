#pragma once
// The input blockers the view stack holds while a view opens or closes.
// Scenes without a GameManager (tests, tools) have no player input to
// block: both calls then do nothing.

#include <string>

namespace game {

void BlockViewInput(const std::string& key);
void UnblockViewInput(const std::string& key);

}  // namespace game
