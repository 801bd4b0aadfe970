/*
 * Holds a riddle's list of integers from start to destruction and compares its text with the
 * answer. InitOnStart logs content errors, restores stored values and shows them; OnDestroy puts
 * them back in the store when SaveValues is set. In between, a subclass's touch handler typically
 * finds the element with TouchedValue, changes its value, calls SyncObjectState and then
 * CheckValue. IsCorrect compares through the virtual CurrentValue, so a subclass can change the
 * text form alone.
 */
#include "game/scene_events/riddles/EventMatchValues.h"

#include <algorithm>

#include "engine/core/ContentReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/riddles/EventRiddleData.h"

namespace game {

// Lists of different values can share a text: 1, 12 and 11, 2 both give "112".
std::string EventMatchValues::CurrentValue() const {
  std::string text;
  for (std::int32_t value : CurrentValues) text += std::to_string(value);
  return text;
}

bool EventMatchValues::IsCorrect() const { return CurrentValue() == CorrectValue; }

// Compares before stepping, so that the step itself cannot overflow.
void EventMatchValues::IncrementValue(std::int32_t index, std::int32_t max, std::int32_t resetValue) {
  if (index < 0 || static_cast<std::size_t>(index) >= CurrentValues.size()) return;
  std::int32_t& value = CurrentValues[index];
  // With max 3 and resetValue 0, 2 becomes 3 and 3 becomes 0. A value already past max, such as 9,
  // resets too, while one below the range climbs by one per step.
  value = value >= max ? resetValue : value + 1;
}

void EventMatchValues::DecrementValue(std::int32_t index, std::int32_t min, std::int32_t resetValue) {
  if (index < 0 || static_cast<std::size_t>(index) >= CurrentValues.size()) return;
  std::int32_t& value = CurrentValues[index];
  // With min -1 and resetValue 3, 0 becomes -1 and -1 becomes 3. INT32_MIN is at or below any min,
  // so it resets and the subtraction cannot overflow.
  value = value <= min ? resetValue : value - 1;
}

void EventMatchValues::CheckContent(engine::ContentReport& report) const {
  if (CorrectValue.empty()) report.Error("CorrectValue", "CorrectValue is empty; no combination solves the riddle");
}

void EventMatchValues::InitOnStart() {
  engine::ContentReport report;
  // The check sees the scene's own values because the restore comes after it; the display comes
  // last so that it shows the restored ones.
  CheckContent(report);
  report.Log(Describe());
  RestoreValues();
  SyncObjectState();
}

void EventMatchValues::RestoreValues() {
  // Replaces the whole list, length included; without an entry the scene's values stay.
  if (auto stored = EventRiddleData::Instance().GetData(gameObject().name)) CurrentValues = std::move(*stored);
}

void EventMatchValues::OnDestroy() {
  if (SaveValues) EventRiddleData::Instance().SetData(gameObject().name, CurrentValues);
  EventRiddle::OnDestroy();
}

std::optional<std::size_t> EventMatchValues::TouchedValue(const EventInterface& area, std::size_t rows) const {
  // The smaller count wins: with 4 values and 3 rows, Index 0 to 2 is accepted.
  const std::size_t count = std::min(CurrentValues.size(), rows);
  if (area.Index >= 0 && static_cast<std::size_t>(area.Index) < count) return static_cast<std::size_t>(area.Index);
  engine::log::Error(Describe() + ": the touch area " + area.gameObject().Path() + " has Index " +
                     std::to_string(area.Index) + ", outside its " + std::to_string(count) +
                     " elements; the touch is ignored");
  return std::nullopt;
}

bool EventMatchValues::StepsBack(const EventInterface& area) { return area.Key == "down"; }

void EventMatchValues::ReportValueOutOfRange(std::size_t index, std::string_view range) const {
  // One flag serves all elements, so a second bad element is not logged either. It is mutable
  // because const display and comparison code reports through here.
  if (reportedOutOfRange_) return;
  reportedOutOfRange_ = true;
  engine::log::Error(Describe() + ": CurrentValues[" + std::to_string(index) +
                     "] = " + std::to_string(CurrentValues[index]) + " is outside " + std::string(range) +
                     "; that element is left as it is");
}

void RegisterEventMatchValuesTypes() {
  engine::RegisterComponent<EventMatchValues>("EventMatchValues", [](auto& t) {
    t.template Base<EventRiddle>();
    t.Field("SaveValues", &EventMatchValues::SaveValues);
    t.Field("CorrectValue", &EventMatchValues::CorrectValue);
    t.Field("CurrentValues", &EventMatchValues::CurrentValues);
  });
}

}  // namespace game
