/*
 * Setup picks the alphabet that the shared wheel code then reads through Symbols, for taps and for
 * the answer alike. Values stays as set until the next Setup.
 */
#include "game/ui/input/InputText.h"

#include "engine/scene/Registration.h"

namespace game {

void InputText::Setup(int textCount, CharacterType type) {
  SetWheelCount(textCount);
  Values = type == CharacterType::Alphabet ? Alphabet : Numbers;
  // Matches the labels to the positions SetWheelCount has just zeroed; an empty alphabet gives an
  // empty label.
  ShowOnAllLabels(Values.substr(0, 1));
}

void RegisterInputTextTypes() {
  engine::RegisterEnum<InputText::CharacterType>(
      "CharacterType", {{"Number", InputText::CharacterType::Number}, {"Alphabet", InputText::CharacterType::Alphabet}});
  engine::RegisterComponent<InputText>("InputText", [](auto& t) {
    t.template Base<InputWheels>();
    t.Field("Numbers", &InputText::Numbers);
    t.Field("Alphabet", &InputText::Alphabet);
    t.Field("Values", &InputText::Values);
    t.Field("ValueType", &InputText::ValueType);
  });
}

}  // namespace game
