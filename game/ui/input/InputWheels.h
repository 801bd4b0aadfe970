#pragma once
// The shared part of the wheel panels: a row of wheels, each showing one
// symbol of the panel's alphabet. A tap turns a wheel to the next symbol,
// after the last back to the first; its way back (the button under it, or a
// swipe down on it) turns it to the symbol before, from the first to the
// last. The answer is the active wheels' symbols in order. A tap on a wheel
// that is not active is ignored.

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/input/InputBase.h"

namespace game {

class InputWheels : public InputBase {
 public:
  // The symbol shown on each wheel.
  std::vector<engine::Ref<engine::Text>> CurrentTexts;
  // The wheels, in order.
  std::vector<engine::Ref<engine::GameObject>> InputObjects;
  // The position in the alphabet of each active wheel's symbol.
  std::vector<std::int32_t> CurrentValues = {0, 0, 0, 0};

  void OnTouchValue(int index);
  void OnTouchDown(int index);

  std::string CurrentValue() const override;
  void InitValues() override;

 protected:
  // The symbols the wheels turn through; none in the base.
  virtual const std::string& Symbols() const;
  // Wheels below `count` active, each at the first symbol; the others
  // hidden. The active wheels are centred where the whole row stood.
  void SetWheelCount(int count);
  // Every label shows `text`.
  void ShowOnAllLabels(const std::string& text);

 private:
  void CentreActiveWheels(int count);
  // Turns wheel `index` one symbol on (+1) or back (-1).
  void Turn(int index, int step);

  // The wheels' horizontal positions from scene data, taken at the first set-up.
  std::vector<float> rowPositions_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterInputWheelsTypes();

}  // namespace game
