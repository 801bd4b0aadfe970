#pragma once
// Where a portrait stands in the dialogue window; the value is the index of
// its container in TextView::CharacterContainers.

#include <cstdint>
#include <string_view>

namespace game {

enum class CharacterPosition : std::int32_t {
  Left = 0,
  Center = 1,
  Right = 2,
};

// "center" and "left" (exactly, case-sensitive) name their positions; any
// other word, the empty one included, means Right.
CharacterPosition ConvertToCharacterPosition(std::string_view text);

// Registers the enumeration for scene data; called once by RegisterGameTypes().
void RegisterCharacterPositionTypes();

}  // namespace game
