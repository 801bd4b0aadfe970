/*
 * Maps a script's position word to its enumerator and registers the names for scene data.
 */
#include "game/text/CharacterPosition.h"

#include "engine/scene/Registration.h"

namespace game {

CharacterPosition ConvertToCharacterPosition(std::string_view text) {
  if (text == "center") return CharacterPosition::Center;
  if (text == "left") return CharacterPosition::Left;
  // Nothing is trimmed or lowercased first, so "Left" means Right too.
  return CharacterPosition::Right;
}

void RegisterCharacterPositionTypes() {
  // These names are capitalised, unlike the words matched above.
  engine::RegisterEnum<CharacterPosition>("CharacterPosition", {{"Left", CharacterPosition::Left},
                                                                {"Center", CharacterPosition::Center},
                                                                {"Right", CharacterPosition::Right}});
}

}  // namespace game
