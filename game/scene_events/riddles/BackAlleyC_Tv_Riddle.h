#pragma once
// Four rows of four positions, one object per position, and an all-off
// position -1; row i shows its value by making only object `value` of the
// row active (none at -1). A tap on row i steps it -1, 0, 1, 2, 3, -1, ...

#include "game/scene_events/riddles/RowPositionRiddle.h"

namespace game {

class BackAlleyC_Tv_Riddle : public RowPositionRiddle {
 public:
  void OnTouchWithObject(EventInterface& obj) override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterBackAlleyC_Tv_RiddleTypes();

}  // namespace game
