#include "DebugKeys.h"

#include <string>

#include "engine/input/InputSystem.h"
#include "game/scenes/DebugSceneFlow.h"

namespace app {

void BindDebugKeys(engine::InputSystem& input) {
  input.onKeyDown.Add([](const std::string& key) {
    if (key == "F5") game::DebugSceneFlow::Next();
  });
}

}  // namespace app
