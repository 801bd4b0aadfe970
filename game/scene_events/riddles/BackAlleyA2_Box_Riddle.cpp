/*
 * Moves the touched row's value one step in the direction its flag holds, then redraws the rows
 * and checks the answer. The flags are filled up at start, before a touch reads them, and each
 * touch may flip the flag of its own row.
 */
#include "game/scene_events/riddles/BackAlleyA2_Box_Riddle.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"

namespace game {
namespace {

constexpr std::size_t kRows = 4;

}  // namespace

void BackAlleyA2_Box_Riddle::InitOnStart() {
  RowPositionRiddle::InitOnStart();
  // A touch indexes the flags by row with no size check of its own, so a shorter list from scene
  // data is extended here.
  if (LineIncrementStates.size() < kRows) {
    engine::log::Warning(Describe() + ": LineIncrementStates has " + std::to_string(LineIncrementStates.size()) +
                         " entries for " + std::to_string(kRows) + " rows; the others start upward");
    LineIncrementStates.resize(kRows, true);
  }
}

void BackAlleyA2_Box_Riddle::OnTouchWithObject(EventInterface& obj) {
  auto i = TouchedRow(obj);
  if (!i) return;
  PlayTapSound();
  // In 64 bits: a scene-data value may sit at either end of the 32-bit range.
  std::int64_t v = CurrentValues[*i] + std::int64_t{LineIncrementStates[*i] ? 1 : -1};
  // Going up from 3 gives 4, so the row turns and lands on 2; down from 0 gives -1, so it lands on
  // 1.
  if (v >= 4) {
    LineIncrementStates[*i] = false;
    v = 2;
  } else if (v < 0) {
    LineIncrementStates[*i] = true;
    v = 1;
  }
  CurrentValues[*i] = static_cast<std::int32_t>(v);
  SyncObjectState();
  CheckValue();
}

void RegisterBackAlleyA2_Box_RiddleTypes() {
  engine::RegisterComponent<BackAlleyA2_Box_Riddle>("BackAlleyA2_Box_Riddle", [](auto& t) {
    t.template Base<EventMatchValues>();
    RowPositionRiddle::RegisterLines(t);
    t.Field("LineIncrementStates", &BackAlleyA2_Box_Riddle::LineIncrementStates);
  });
}

}  // namespace game
