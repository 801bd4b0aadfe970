#pragma once
// The order in which UI objects are drawn (back to front): roots by their
// Canvas sortingOrder, then each hierarchy in pre-order. Inactive objects
// and everything under them are left out. Pointer queries walk the same
// order backwards, so the front-most object is found first.

#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace engine {

std::vector<GameObject*> ObjectsInDrawOrder(const World& world);

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterDrawOrderTypes();

}  // namespace engine
