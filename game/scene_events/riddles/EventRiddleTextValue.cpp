/*
 * Lets each element step through a set of characters, with its value as an index into characters_.
 * InitOnStart chooses the set from ValueType and splits it, and touches then step within its size.
 * CharacterOf is the one place that turns a value into text, used by the display and the
 * comparison. CurrentValue joins the characters instead of the numbers, so CorrectValue is written
 * in the characters the player sees.
 */
#include "game/scene_events/riddles/EventRiddleTextValue.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/riddles/RiddleDisplay.h"

namespace game {
namespace {

// Cuts UTF-8 text into one string per code point, using NextCodepoint to move pos past each. "aé"
// with a two-byte é is three bytes and gives two entries, where indexing bytes would split the é.
std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (size_t pos = 0; pos < text.size();) {
    size_t begin = pos;
    engine::NextCodepoint(text, pos);
    characters.emplace_back(text.substr(begin, pos - begin));
  }
  return characters;
}

}  // namespace

void EventRiddleTextValue::OnTouchWithObject(EventInterface& obj) {
  if (!enabled()) return;
  auto i = TouchedValue(obj);
  if (!i) return;
  PlayTapSound();
  const auto index = static_cast<std::int32_t>(*i);
  const auto last = static_cast<std::int32_t>(characters_.size()) - 1;
  if (StepsBack(obj))
    DecrementValue(index, 0, last);
  else
    IncrementValue(index, last, 0);
  SyncObjectState();
  CheckValue();
}

void EventRiddleTextValue::InitOnStart() {
  switch (ValueType) {
    // Each known type overwrites Values, so a text set there by scene data lasts only in the
    // default case.
    case CharacterType::Number: Values = Numbers; break;
    case CharacterType::Alphabet: Values = Alphabet; break;
    // The letters follow the digits: if Numbers holds ten characters, value 10 is the first of
    // Alphabet.
    case CharacterType::NumberAndAlphabet: Values = Numbers + Alphabet; break;
    case CharacterType::Original: Values = OriginalCharacter; break;
    default:
      engine::log::Error(Describe() + ": ValueType " + std::to_string(static_cast<std::int32_t>(ValueType)) +
                         " is not a character type; Values is kept as it is");
  }
  // Has to come before the base call, which shows the values through CharacterOf; with characters_
  // still empty, each value would count as out of range.
  characters_ = SplitCharacters(Values);
  EventMatchValues::InitOnStart();
}

// The pointer leads into characters_ and holds until that list is rebuilt. Null means the value
// has no character, which is reported once per riddle.
const std::string* EventRiddleTextValue::CharacterOf(std::size_t i) const {
  std::int32_t value = CurrentValues[i];
  if (value >= 0 && static_cast<std::size_t>(value) < characters_.size()) return &characters_[value];
  ReportValueOutOfRange(i, "the " + std::to_string(characters_.size()) + " characters of Values");
  return nullptr;
}

std::string EventRiddleTextValue::CurrentValue() const {
  std::string text;
  // A value without a character adds nothing: with the characters A, B, C, the values 0, 7, 2 give
  // "AC".
  for (std::size_t i = 0; i < CurrentValues.size(); ++i)
    if (const std::string* c = CharacterOf(i)) text += *c;
  return text;
}

bool EventRiddleTextValue::IsCorrect() const {
  // Needed because CurrentValue skips invalid values: without this loop, 0, 7, 2 from the
  // characters A, B, C would match the answer "AC".
  for (std::size_t i = 0; i < CurrentValues.size(); ++i)
    if (!CharacterOf(i)) return false;
  return EventMatchValues::IsCorrect();
}

void EventRiddleTextValue::SyncObjectState() {
  for (std::size_t i = 0; i < CurrentValues.size(); ++i) {
    engine::Text* text = DisplayEntry(CurrentTexts, i);
    if (!text) continue;
    // A value without a character leaves the text already on the element.
    if (const std::string* c = CharacterOf(i)) text->text = *c;
  }
}

void EventRiddleTextValue::CheckContent(engine::ContentReport& report) const {
  EventMatchValues::CheckContent(report);
  ReportDisplayList(report, "CurrentTexts", CurrentTexts, CurrentValues.size());
}

void RegisterEventRiddleTextValueTypes() {
  using Type = EventRiddleTextValue::CharacterType;
  engine::RegisterEnum<Type>("EventRiddleTextValue.CharacterType", {{"Number", Type::Number},
                                                                    {"Alphabet", Type::Alphabet},
                                                                    {"NumberAndAlphabet", Type::NumberAndAlphabet},
                                                                    {"Original", Type::Original}});
  engine::RegisterComponent<EventRiddleTextValue>("EventRiddleTextValue", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("Numbers", &EventRiddleTextValue::Numbers);
    t.Field("Alphabet", &EventRiddleTextValue::Alphabet);
    t.Field("Values", &EventRiddleTextValue::Values);
    t.Field("ValueType", &EventRiddleTextValue::ValueType);
    t.Field("OriginalCharacter", &EventRiddleTextValue::OriginalCharacter);
    t.Field("CurrentTexts", &EventRiddleTextValue::CurrentTexts);
  });
}

}  // namespace game
