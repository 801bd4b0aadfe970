/*
 * Runs a scene's sound step on the live sound manager and keeps its failure from stopping the
 * caller.
 */
#include "game/scenes/SceneSound.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/services/SoundManager.h"

namespace game {

void WithSound(const std::string& scene, const char* when, const std::function<void(SoundManager&)>& play) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  // Only std::exception and its descendants stop here, an empty play among them; other thrown
  // types still reach the caller.
  try {
    play(*sound);
  } catch (const std::exception& e) {
    engine::log::Error(scene + ": the sound for " + when + " failed: " + e.what());
  }
}

void PlaySelectSound(const std::string& scene) {
  WithSound(scene, "a button", [](SoundManager& sound) { sound.PlaySound(SoundType::Select); });
}

}  // namespace game
