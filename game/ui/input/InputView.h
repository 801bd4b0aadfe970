#pragma once
// The holder of the three answer panels of the main scene.

#include "engine/core/Component.h"

namespace game {

class InputChoise;
class InputNumbers;
class InputText;

class InputView : public engine::Component {
 public:
  engine::Ref<game::InputNumbers> InputNumbers;
  engine::Ref<game::InputChoise> InputChoise;
  engine::Ref<game::InputText> InputText;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterInputViewTypes();

}  // namespace game
