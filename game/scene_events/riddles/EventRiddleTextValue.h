#pragma once
// A value riddle of characters: value v shows character v of Values on
// element i's text, and the answer is written in those characters, one per
// element (not as indices). Values is chosen at start by ValueType from
// Numbers, Alphabet, both, or OriginalCharacter; characters are whole UTF-8
// characters. A tap steps the element and wraps to the first character; an
// area with Key "down" steps it back and wraps to the last. A
// value outside the characters is logged once, leaves its text as it is and
// keeps the riddle from being correct. A disabled component ignores taps.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/scene_events/riddles/EventMatchValues.h"

namespace game {

class EventRiddleTextValue : public EventMatchValues {
 public:
  enum class CharacterType : std::int32_t { Number = 0, Alphabet = 1, NumberAndAlphabet = 2, Original = 3 };

  std::string Numbers = "0123456789";
  std::string Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // The characters stepped through; set at start from ValueType.
  std::string Values;
  CharacterType ValueType = CharacterType::Number;
  std::string OriginalCharacter;
  std::vector<engine::Ref<engine::Text>> CurrentTexts;

  void OnTouchWithObject(EventInterface& obj) override;

 protected:
  void InitOnStart() override;
  std::string CurrentValue() const override;
  bool IsCorrect() const override;
  void SyncObjectState() override;
  void CheckContent(engine::ContentReport& report) const override;

 private:
  // The character of value i; nullptr (logged once) when it is out of range.
  const std::string* CharacterOf(std::size_t i) const;

  // Values split into characters.
  std::vector<std::string> characters_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventRiddleTextValueTypes();

}  // namespace game
