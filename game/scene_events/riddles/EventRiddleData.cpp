/*
 * Maps a name to a list of values for the whole process; GetData hands out copies, so callers
 * cannot alter an entry through them.
 */
#include "game/scene_events/riddles/EventRiddleData.h"

namespace game {

EventRiddleData& EventRiddleData::Instance() {
  static EventRiddleData instance;
  return instance;
}

void EventRiddleData::SetData(const std::string& key, std::vector<std::int32_t> data) {
  dataCache[key] = std::move(data);
}

std::optional<std::vector<std::int32_t>> EventRiddleData::GetData(const std::string& key) const {
  auto it = dataCache.find(key);
  // A stored empty list is still returned, distinct from no entry.
  if (it == dataCache.end()) return std::nullopt;
  return it->second;
}

void EventRiddleData::ResetForTesting() { Instance().dataCache.clear(); }

}  // namespace game
