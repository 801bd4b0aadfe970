/*
 * Applies riddle values to scene objects, pairing entries and values by index up to the end of the
 * shorter list. Objects that are gone are skipped.
 */
#include "game/scene_events/riddles/RiddleDisplay.h"

namespace game {

void SetActiveIfPresent(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void ShowImageChoices(const std::vector<engine::Ref<engine::Image>>& images, const std::vector<std::int32_t>& values,
                      std::size_t choices, const std::function<void(engine::Image&, std::size_t value)>& show,
                      const std::function<void(std::size_t index)>& outOfRange) {
  for (std::size_t i = 0; i < images.size() && i < values.size(); ++i) {
    engine::Image* image = images[i].get();
    if (!image) continue;
    // Negatives are handled before the cast to size_t, which would turn -1 into a huge number and
    // send it to outOfRange instead of hiding the image.
    if (values[i] < 0) {
      image->gameObject().SetActive(false);
    } else if (static_cast<std::size_t>(values[i]) < choices) {
      image->gameObject().SetActive(true);
      show(*image, static_cast<std::size_t>(values[i]));
    } else {
      outOfRange(i);
    }
  }
}

// Value 2 in a row of four activates object 2 and deactivates 0, 1 and 3; -1 equals no position
// and clears the row.
void ShowRowPositions(const std::vector<RiddleRow>& rows, const std::vector<std::int32_t>& values) {
  for (std::size_t i = 0; i < rows.size() && i < values.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j)
      SetActiveIfPresent(rows[i][j].get(), static_cast<std::int64_t>(j) == values[i]);
}

}  // namespace game
