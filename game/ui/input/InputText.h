#pragma once
// The character panel: wheels of digits or of capital letters, chosen by
// Setup. Answered before any Setup it has no alphabet and answers "".

#include <cstdint>
#include <string>

#include "game/ui/input/InputWheels.h"

namespace game {

class InputText : public InputWheels {
 public:
  enum class CharacterType : std::int32_t { Number = 0, Alphabet = 1 };

  std::string Numbers = "0123456789";
  std::string Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // The alphabet in use, set by Setup.
  std::string Values;
  CharacterType ValueType = CharacterType::Number;

  // The first `textCount` wheels active at the first character of the
  // chosen alphabet, which every label shows.
  void Setup(int textCount, CharacterType type);

 protected:
  const std::string& Symbols() const override { return Values; }
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterInputTextTypes();

}  // namespace game
