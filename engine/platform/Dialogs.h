#pragma once
// Messages to the person at the screen, outside the game's own UI.

#include <string>

namespace engine::platform {

// A modal error box with an OK button; false when none can be shown (no
// display), in which case only the caller's console message remains.
bool ShowErrorMessage(const std::string& title, const std::string& message);

}  // namespace engine::platform
