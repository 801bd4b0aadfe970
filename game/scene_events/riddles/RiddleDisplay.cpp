#include "game/scene_events/riddles/RiddleDisplay.h"

namespace game {

void SetActiveIfPresent(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void ShowRowPositions(const std::vector<RiddleRow>& rows, const std::vector<std::int32_t>& values) {
  for (std::size_t i = 0; i < rows.size() && i < values.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j)
      SetActiveIfPresent(rows[i][j].get(), static_cast<std::int64_t>(j) == values[i]);
}

}  // namespace game
