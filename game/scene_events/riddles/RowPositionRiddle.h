#pragma once
// The common part of the riddles of four rows with one object per position:
// row i shows value i by making only object `value` of the row active (none
// at all for a value without an object, such as -1). The rows are Line1 to
// Line4; how a tap steps a row is the subclass's.

#include <cstddef>
#include <optional>
#include <vector>

#include "game/scene_events/riddles/EventMatchValues.h"
#include "game/scene_events/riddles/RiddleDisplay.h"

namespace game {

class RowPositionRiddle : public EventMatchValues {
 public:
  RiddleRow Line1, Line2, Line3, Line4;

  // Adds the rows' fields to a subclass's registration.
  template <class Builder>
  static void RegisterLines(Builder& t) {
    t.Field("Line1", &RowPositionRiddle::Line1);
    t.Field("Line2", &RowPositionRiddle::Line2);
    t.Field("Line3", &RowPositionRiddle::Line3);
    t.Field("Line4", &RowPositionRiddle::Line4);
  }

 protected:
  // Collects the rows, then restores and shows the values.
  void InitOnStart() override;
  void SyncObjectState() override;
  // The row a touch area stands for; nothing (logged) outside the rows or the values.
  std::optional<std::size_t> TouchedRow(const EventInterface& area) const { return TouchedValue(area, lines_.size()); }

 private:
  std::vector<RiddleRow> lines_;
};

}  // namespace game
