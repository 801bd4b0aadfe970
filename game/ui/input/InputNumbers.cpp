/*
 * Gives the wheels the ten digits, so a wheel's position equals its digit, and shows "0" on the
 * labels to match the zero positions of the base reset.
 */
#include "game/ui/input/InputNumbers.h"

#include "engine/scene/Registration.h"

namespace game {

const std::string& InputNumbers::Symbols() const {
  static const std::string digits = "0123456789";
  return digits;
}

void InputNumbers::SetInputCount(int count) { SetWheelCount(count); }

void InputNumbers::InitValues() {
  InputWheels::InitValues();
  ShowOnAllLabels("0");
}

void RegisterInputNumbersTypes() {
  engine::RegisterComponent<InputNumbers>("InputNumbers", [](auto& t) { t.template Base<InputWheels>(); });
}

}  // namespace game
