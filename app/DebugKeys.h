#pragma once
// Keys for developers, bound in windowed and headless runs alike:
//   F5  moves on to the next of the four scenes with the game's own loads.

namespace engine {
class InputSystem;
}

namespace app {

void BindDebugKeys(engine::InputSystem& input);

}  // namespace app
