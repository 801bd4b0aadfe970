#pragma once
// Lists of scene objects set in scene data, as the room components use them:
// shown or hidden together, with unset entries (null in the data, or
// destroyed since) skipped.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

using SceneObjectList = std::vector<engine::Ref<engine::GameObject>>;

// Makes every listed object that is still there active or inactive.
void SetActiveAll(const SceneObjectList& objects, bool active);

// Logs a content error naming `owner` and the entry `index` of `field`
// that is unset; the entry is then skipped wherever the list is used.
void ReportUnsetEntry(const engine::Component& owner, const char* field, size_t index);

// ReportUnsetEntry for every unset entry of the list.
template <class T>
void ReportUnsetEntries(const engine::Component& owner, const char* field, const std::vector<engine::Ref<T>>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (!list[i]) ReportUnsetEntry(owner, field, i);
}

}  // namespace game
