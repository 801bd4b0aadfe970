/*
 * Copies the four rows into one list before the base start, which shows the values through it.
 */
#include "game/scene_events/riddles/RowPositionRiddle.h"

namespace game {

void RowPositionRiddle::InitOnStart() {
  lines_ = {Line1, Line2, Line3, Line4};
  EventMatchValues::InitOnStart();
}

void RowPositionRiddle::SyncObjectState() { ShowRowPositions(lines_, CurrentValues); }

}  // namespace game
