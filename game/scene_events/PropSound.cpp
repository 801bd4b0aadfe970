/*
 * Plays a keyed sound, or silently nothing without a SoundManager.
 */
#include "game/scene_events/PropSound.h"

#include "game/services/SoundManager.h"

namespace game {

void PlayPropSound(const std::string& key) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(key);
}

}  // namespace game
