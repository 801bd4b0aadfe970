#pragma once
// How messages about a room component name it.

#include <string>

#include "engine/core/Component.h"

namespace game {

// "<registered type> on <object path>".
std::string DescribeComponent(const engine::Component& component);

}  // namespace game
