#pragma once
// The share sheet: the platform's own when it has one; else the request is
// shown in the game's popup with its title, subject and text (when there is
// one), and a button that copies them to the clipboard and says so.

#include "engine/platform/Platform.h"

namespace game {

using ShareRequest = engine::platform::ShareRequest;

void ShowShareSheet(const ShareRequest& request);

}  // namespace game
