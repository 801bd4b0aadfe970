/*
 * Stores each active wheel as an index into the alphabet from Symbols(), which derived panels
 * supply. SetWheelCount decides how many indices there are, Turn changes one, and CurrentValue
 * joins their symbols into the answer. Labels are written separately, by Turn and ShowOnAllLabels,
 * so resetting the indices alone leaves the old texts showing.
 */
#include "game/ui/input/InputWheels.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Text.h"

namespace game {

// Static because a reference to it is returned.
const std::string& InputWheels::Symbols() const {
  static const std::string none;
  return none;
}

void InputWheels::OnTouchValue(int index) { Turn(index, 1); }

void InputWheels::OnTouchDown(int index) { Turn(index, -1); }

void InputWheels::Turn(int index, int step) {
  const std::string& symbols = Symbols();
  if (index < 0 || static_cast<size_t>(index) >= InputObjects.size() || static_cast<size_t>(index) >= CurrentValues.size() ||
      symbols.empty())
    return;
  std::int32_t& value = CurrentValues[index];
  const auto count = static_cast<std::int32_t>(symbols.size());
  // Adding count keeps the remainder from going negative: with 10 symbols, 0 back gives 9, and 9
  // forward gives 20 % 10 = 0. An index outside the alphabet restarts at 0.
  value = value >= 0 && value < count ? (value + step + count) % count : 0;
  if (static_cast<size_t>(index) < CurrentTexts.size() && CurrentTexts[index]) CurrentTexts[index]->text = symbols.substr(value, 1);
  PlaySelectSound();
}

std::string InputWheels::CurrentValue() const {
  const std::string& symbols = Symbols();
  std::string value;
  for (std::int32_t v : CurrentValues)
    if (v >= 0 && static_cast<size_t>(v) < symbols.size()) value += symbols[v];
  return value;
}

void InputWheels::InitValues() {
  InputBase::InitValues();
  // Open runs this, so a wheel count set before opening is replaced by four entries.
  CurrentValues = {0, 0, 0, 0};
}

void InputWheels::SetWheelCount(int count) {
  CurrentValues.clear();
  for (size_t i = 0; i < InputObjects.size(); ++i) {
    const bool active = static_cast<int>(i) < count;
    if (engine::GameObject* wheel = InputObjects[i].get()) wheel->SetActive(active);
    if (active) CurrentValues.push_back(0);
  }
  CentreActiveWheels(count);
}

void InputWheels::CentreActiveWheels(int count) {
  // Positions are read before the first shift and kept; reading shifted ones again would add up
  // the shifts.
  if (rowPositions_.size() != InputObjects.size()) {
    rowPositions_.clear();
    for (const auto& wheel : InputObjects) rowPositions_.push_back(wheel ? wheel->rect.anchoredPosition.x : 0);
  }
  const int wheels = static_cast<int>(rowPositions_.size());
  if (count <= 0 || count > wheels) return;
  // For wheels at 0, 100, 200 and 300 with two active, the shift is (300 - 100) / 2 = 100, placing
  // them at 100 and 200, around the row's middle of 150.
  const float shift = (rowPositions_[wheels - 1] - rowPositions_[count - 1]) / 2;
  for (int i = 0; i < wheels; ++i)
    if (engine::GameObject* wheel = InputObjects[i].get()) wheel->rect.anchoredPosition.x = rowPositions_[i] + shift;
}

void InputWheels::ShowOnAllLabels(const std::string& text) {
  for (const auto& label : CurrentTexts)
    if (label) label->text = text;
}

void RegisterInputWheelsTypes() {
  engine::RegisterComponent<InputWheels>("InputWheels", [](auto& t) {
    t.template Base<InputBase>();
    t.Field("CurrentTexts", &InputWheels::CurrentTexts);
    t.Field("InputObjects", &InputWheels::InputObjects);
    t.Field("CurrentValues", &InputWheels::CurrentValues);
    t.Method("OnTouchValue", &InputWheels::OnTouchValue);
    t.Method("OnTouchDown", &InputWheels::OnTouchDown);
  });
}

}  // namespace game
