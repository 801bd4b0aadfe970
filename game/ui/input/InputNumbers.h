#pragma once
// The digit panel: wheels of 0 to 9; the answer is the digits in wheel order.

#include "game/ui/input/InputWheels.h"

namespace game {

class InputNumbers : public InputWheels {
 public:
  // The first `count` wheels active, each at 0.
  void SetInputCount(int count);

  // The base reset, and every label shows "0".
  void InitValues() override;

 protected:
  const std::string& Symbols() const override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterInputNumbersTypes();

}  // namespace game
