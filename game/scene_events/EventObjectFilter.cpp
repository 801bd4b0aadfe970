/*
 * Registers an area type that adds no behaviour; its blocking rests on inherited fields alone.
 */
#include "game/scene_events/EventObjectFilter.h"

#include "engine/scene/Registration.h"

namespace game {

void RegisterEventObjectFilterTypes() {
  engine::RegisterComponent<EventObjectFilter>("EventObjectFilter", [](auto& t) { t.template Base<EventInterface>(); });
}

}  // namespace game
