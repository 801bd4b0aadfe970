#pragma once
// Opening a view from a touch in the room, for the components that do it.

#include <string>

#include "engine/core/Component.h"
#include "game/views/ViewTypes.h"

namespace game {

// Asks the scene's ViewController to open `assetName`; without one, logs an
// error naming `from` and the view.
void OpenViewFrom(const engine::Component& from, const std::string& assetName, ViewTransitionType type);

}  // namespace game
