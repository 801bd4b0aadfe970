/*
 * Switches a whole list of objects at once and logs unset entries by owner, field and index, the
 * index being the entry's zero-based position in the list.
 */
#include "game/scene_events/SceneObjectList.h"

#include "engine/core/Log.h"
#include "game/scene_events/ComponentDescription.h"

namespace game {

void SetActiveAll(const SceneObjectList& objects, bool active) {
  for (const engine::Ref<engine::GameObject>& object : objects)
    if (object) object->SetActive(active);
}

void ReportUnsetEntry(const engine::Component& owner, const char* field, size_t index) {
  engine::log::Error(DescribeComponent(owner) + ": " + field + "[" + std::to_string(index) + "] is not set; skipped");
}

}  // namespace game
