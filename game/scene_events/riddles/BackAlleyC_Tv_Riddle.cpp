#include "game/scene_events/riddles/BackAlleyC_Tv_Riddle.h"

#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"

namespace game {

void BackAlleyC_Tv_Riddle::InitOnStart() {
  lines_ = {Line1, Line2, Line3, Line4};
  EventMatchValues::InitOnStart();
}

void BackAlleyC_Tv_Riddle::OnTouchWithObject(EventInterface& obj) {
  auto i = TouchedValue(obj, lines_.size());
  if (!i) return;
  PlayTapSound();
  IncrementValue(static_cast<std::int32_t>(*i), 3, -1);
  SyncObjectState();
  CheckValue();
}

void BackAlleyC_Tv_Riddle::SyncObjectState() { ShowRowPositions(lines_, CurrentValues); }

void RegisterBackAlleyC_Tv_RiddleTypes() {
  engine::RegisterComponent<BackAlleyC_Tv_Riddle>("BackAlleyC_Tv_Riddle", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("Line1", &BackAlleyC_Tv_Riddle::Line1);
    t.Field("Line2", &BackAlleyC_Tv_Riddle::Line2);
    t.Field("Line3", &BackAlleyC_Tv_Riddle::Line3);
    t.Field("Line4", &BackAlleyC_Tv_Riddle::Line4);
  });
}

}  // namespace game
