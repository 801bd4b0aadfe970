#pragma once
// Five rows of three cells holding two pieces and a gap. A row's state is
// three characters, "1" for a piece and "0" for the gap, and its value is
// that string read in base 2 ("011" = 3, "101" = 5, "110" = 6). A tap on
// cell c of row r (area Index 3r + c) slides a piece next to the gap into
// it: cell 0 of "101" gives "011", cell 1 of "011" or "110" gives "101",
// cell 2 of "101" gives "110"; any other tap moves nothing and is silent.
// Object j of row i is active exactly when character j is "1".
//
// The row strings are built from the values after the riddle store's
// restore, so a riddle that keeps its values shows and continues its saved
// state. A value outside 0 .. 7 is logged and replaced by the row's
// scene-data value when that is valid, else by "011".

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/scene_events/riddles/EventMatchValues.h"
#include "game/scene_events/riddles/RiddleDisplay.h"

namespace game {

class BackAlleyB_Cabinet_Riddle : public EventMatchValues {
 public:
  RiddleRow Line1, Line2, Line3, Line4, Line5;

  void OnTouchWithObject(EventInterface& obj) override;

 protected:
  void InitOnStart() override;
  void SyncObjectState() override;

 private:
  static constexpr std::int32_t kCells = 3;

  // One string per value; `sceneValues` stand in for invalid ones.
  void BuildBinaryValues(const std::vector<std::int32_t>& sceneValues);
  // CurrentValues from the row strings.
  void UpdateCurrentValues();
  // Slides a piece of the row into its gap from the tapped cell; whether one moved.
  bool TryMove(std::size_t lineIndex, std::int32_t tapIndex);

  std::vector<RiddleRow> lines_;
  std::vector<std::string> currentBinaryValues_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterBackAlleyB_Cabinet_RiddleTypes();

}  // namespace game
