#include "DebugKeys.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "game/scenes/DebugSceneFlow.h"

namespace app {

void BindDebugKeys(engine::InputSystem& input) {
  input.onKeyDown.Add([](const std::string& key) {
    // A press the game cannot take now (a scene change or another input
    // blocker is running) is said, so a script author sees why nothing moved.
    if (key == "F5" && !game::DebugSceneFlow::Next())
      engine::log::Warning("key F5 ignored: no scene change can start now (one is running, player input is blocked, or there is no GameManager)");
  });
}

}  // namespace app
