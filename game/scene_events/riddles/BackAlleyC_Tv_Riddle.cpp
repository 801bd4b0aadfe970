/*
 * Advances the touched row with the inherited increment, redraws and checks; a touch that yields
 * no row ends before the sound.
 */
#include "game/scene_events/riddles/BackAlleyC_Tv_Riddle.h"

#include "engine/scene/Registration.h"

namespace game {

void BackAlleyC_Tv_Riddle::OnTouchWithObject(EventInterface& obj) {
  auto i = TouchedRow(obj);
  if (!i) return;
  PlayTapSound();
  // 2 becomes 3, and 3 wraps to -1.
  IncrementValue(static_cast<std::int32_t>(*i), 3, -1);
  SyncObjectState();
  CheckValue();
}

void RegisterBackAlleyC_Tv_RiddleTypes() {
  engine::RegisterComponent<BackAlleyC_Tv_Riddle>("BackAlleyC_Tv_Riddle", [](auto& t) {
    t.template Base<EventMatchValues>();
    RowPositionRiddle::RegisterLines(t);
  });
}

}  // namespace game
