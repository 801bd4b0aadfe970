#pragma once
// Four rows of four positions, one object per position; row i shows its
// value by making only object `value` of the row active. A tap on row i
// steps it in that row's own direction, bouncing at the ends:
// 0, 1, 2, 3, 2, 1, 0, 1, ... The directions start upward whenever the room
// is created; they are not kept with the values.

#include <vector>

#include "game/scene_events/riddles/RowPositionRiddle.h"

namespace game {

class BackAlleyA2_Box_Riddle : public RowPositionRiddle {
 public:
  // The direction of each row: true steps upward.
  std::vector<bool> LineIncrementStates{true, true, true, true};

  void OnTouchWithObject(EventInterface& obj) override;

 protected:
  void InitOnStart() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterBackAlleyA2_Box_RiddleTypes();

}  // namespace game
