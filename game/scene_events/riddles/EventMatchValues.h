#pragma once
// A riddle over a list of integer values, one per element, whose text form
// (the decimal values joined without separators, so -1 gives "-1") is
// compared exactly with CorrectValue. At its start it takes the values kept
// in the riddle store under its scene object's name, if any, and shows them;
// it does not check them then. When it is destroyed with SaveValues set it
// keeps its values in the store.
//
// Subclasses show the values (SyncObjectState) and change them on touches
// with IncrementValue / DecrementValue, which wrap to a reset value and never
// overflow.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/scene_events/riddles/EventRiddle.h"

namespace game {

class EventMatchValues : public EventRiddle {
 public:
  // Keep the values in the riddle store when destroyed.
  bool SaveValues = false;
  // The answer, compared with CurrentValue().
  std::string CorrectValue;
  // One value per element; the initial values come from scene data.
  std::vector<std::int32_t> CurrentValues;

  // An empty CorrectValue: no combination can be the answer. Subclasses add
  // their display lists. Logged at start, found by the content check.
  void CheckContent(engine::ContentReport& report) const override;

 protected:
  virtual std::string CurrentValue() const;
  // Shows the values; nothing here.
  virtual void SyncObjectState() {}
  // value[index] + 1, or `resetValue` when that would pass `max`.
  virtual void IncrementValue(std::int32_t index, std::int32_t max, std::int32_t resetValue);
  // value[index] - 1, or `resetValue` when that would go below `min`.
  virtual void DecrementValue(std::int32_t index, std::int32_t min, std::int32_t resetValue);

  // Logs what is wrong in the scene data, restores and shows the values.
  void InitOnStart() override;
  bool IsCorrect() const override;
  void OnDestroy() override;

  // Replaces CurrentValues by the stored ones when the store has this riddle's name.
  void RestoreValues();
  // The value index a touch area stands for; nothing (logged) when its Index
  // is outside CurrentValues or, given the riddle's number of rows, outside them.
  std::optional<std::size_t> TouchedValue(const EventInterface& area, std::size_t rows = SIZE_MAX) const;
  // A touch area whose Key is "down" steps its element back, the other way
  // round from a plain tap.
  static bool StepsBack(const EventInterface& area);
  // Logs, once per riddle, that a value lies outside what the riddle can show.
  void ReportValueOutOfRange(std::size_t index, std::string_view range) const;

 private:
  mutable bool reportedOutOfRange_ = false;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventMatchValuesTypes();

}  // namespace game
