#pragma once
// Checked access to the display lists of the riddles (pictures, texts,
// objects parallel to the values, and rows of objects): an entry beyond the
// list or one whose object is gone is skipped, never read.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ContentReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

// The objects of one row of a riddle, one per position or cell.
using RiddleRow = std::vector<engine::Ref<engine::GameObject>>;

// Entry `i` of a display list; nullptr when the list is shorter or the target is gone.
template <class T>
T* DisplayEntry(const std::vector<engine::Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

// Reports every empty entry of the list `field`.
template <class T>
void ReportMissingEntries(engine::ContentReport& report, const char* field, const std::vector<engine::Ref<T>>& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!list[i]) report.Error(field, field + ("[" + std::to_string(i) + "] is missing; not shown"));
}

// The same, and (a warning) a length that differs from `valueCount`.
template <class T>
void ReportDisplayList(engine::ContentReport& report, const char* field, const std::vector<engine::Ref<T>>& list,
                       std::size_t valueCount) {
  ReportMissingEntries(report, field, list);
  if (list.size() != valueCount)
    report.Warning(field, field + (" has " + std::to_string(list.size()) + " entries for " +
                                   std::to_string(valueCount) + " values; only the common ones are shown"));
}

// Activates or deactivates the object when it is still there.
void SetActiveIfPresent(engine::GameObject* object, bool active);

// Image i shows value i, for the images that have a value: a negative value
// hides it; a value below `choices` makes it active and is handed to `show`;
// a larger one leaves it as it is and is handed to `outOfRange`.
void ShowImageChoices(const std::vector<engine::Ref<engine::Image>>& images, const std::vector<std::int32_t>& values,
                      std::size_t choices, const std::function<void(engine::Image&, std::size_t value)>& show,
                      const std::function<void(std::size_t index)>& outOfRange);

// Object j of row i is active exactly when j equals values[i]; rows without
// a value are left alone.
void ShowRowPositions(const std::vector<RiddleRow>& rows, const std::vector<std::int32_t>& values);

}  // namespace game
