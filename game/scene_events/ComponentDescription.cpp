/*
 * Names a component by registered type and object path for log messages, with "component" as the
 * type when Type() gives null.
 */
#include "game/scene_events/ComponentDescription.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace game {

std::string DescribeComponent(const engine::Component& component) {
  return (component.Type() ? component.Type()->name : std::string("component")) + " on " +
         component.gameObject().Path();
}

}  // namespace game
