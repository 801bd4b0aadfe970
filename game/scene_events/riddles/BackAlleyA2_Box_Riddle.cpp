#include "game/scene_events/riddles/BackAlleyA2_Box_Riddle.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"

namespace game {

void BackAlleyA2_Box_Riddle::InitOnStart() {
  lines_ = {Line1, Line2, Line3, Line4};
  EventMatchValues::InitOnStart();
  if (LineIncrementStates.size() < lines_.size()) {
    engine::log::Warning(Describe() + ": LineIncrementStates has " + std::to_string(LineIncrementStates.size()) +
                         " entries for " + std::to_string(lines_.size()) + " rows; the others start upward");
    LineIncrementStates.resize(lines_.size(), true);
  }
}

void BackAlleyA2_Box_Riddle::OnTouchWithObject(EventInterface& obj) {
  auto i = TouchedValue(obj, lines_.size());
  if (!i) return;
  PlayTapSound();
  // In 64 bits: a scene-data value may sit at either end of the 32-bit range.
  std::int64_t v = CurrentValues[*i] + std::int64_t{LineIncrementStates[*i] ? 1 : -1};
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

void BackAlleyA2_Box_Riddle::SyncObjectState() { ShowRowPositions(lines_, CurrentValues); }

void RegisterBackAlleyA2_Box_RiddleTypes() {
  engine::RegisterComponent<BackAlleyA2_Box_Riddle>("BackAlleyA2_Box_Riddle", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("Line1", &BackAlleyA2_Box_Riddle::Line1);
    t.Field("Line2", &BackAlleyA2_Box_Riddle::Line2);
    t.Field("Line3", &BackAlleyA2_Box_Riddle::Line3);
    t.Field("Line4", &BackAlleyA2_Box_Riddle::Line4);
    t.Field("LineIncrementStates", &BackAlleyA2_Box_Riddle::LineIncrementStates);
  });
}

}  // namespace game
