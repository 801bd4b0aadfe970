#pragma once
// Sound for the scenes' own steps: a failing sound call (a clip or source
// missing in the sound manager's data) is logged naming the scene and the
// step, and the caller goes on; without a sound manager nothing plays.

#include <functional>
#include <string>

namespace game {

class SoundManager;

void WithSound(const std::string& scene, const char* when, const std::function<void(SoundManager&)>& play);

// The Select sound of a button press.
void PlaySelectSound(const std::string& scene);

}  // namespace game
