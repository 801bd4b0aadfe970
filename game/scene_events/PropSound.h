#pragma once
// The keyed sound effect of a room prop, played through the sound manager;
// nothing when there is no sound manager (a scene tried out on its own).

#include <string>

namespace game {

void PlayPropSound(const std::string& key);

}  // namespace game
