/*
 * Turns touches on button areas into a rolling window of button numbers. A press runs in two
 * halves: OnTouchWithObject checks the area, locks the keypad and shows the picture, and
 * FinishPress, run by the delay, unlocks, records the press through AddValue and has CheckValue
 * compare the window with the answer. TouchEnabled joins the halves: once the first has cleared
 * it, the second has to run or the keypad stays locked.
 */
#include "game/scene_events/riddles/BackAlleyB_Box_Riddle.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/riddles/RiddleDisplay.h"
#include "game/services/ActiveUtility.h"

namespace game {

void BackAlleyB_Box_Riddle::OnTouchWithObject(EventInterface& obj) {
  if (!TouchEnabled) return;
  const std::int32_t button = obj.Index;
  // Tested before the casts to std::size_t below, which would turn -1 into a huge index.
  if (button < 0) {
    engine::log::Error(Describe() + ": the touch area " + obj.gameObject().Path() + " has the negative Index " +
                       std::to_string(button) + "; the touch is ignored");
    return;
  }
  if (static_cast<std::size_t>(button) >= ButtonImages.size())
    engine::log::Warning(Describe() + ": no ButtonImages entry for the touch area " + obj.gameObject().Path() +
                         " (Index " + std::to_string(button) + "); the press counts without a picture");
  // Locks only after the Index test, so a rejected touch leaves the keypad usable.
  TouchEnabled = false;
  PlayTapSound();
  SetActiveIfPresent(DisplayEntry(ButtonImages, static_cast<std::size_t>(button)), true);
  ActiveUtility* utility = ActiveUtility::Instance();
  if (!utility) {
    engine::log::Error(Describe() + ": no ActiveUtility to wait with; the press counts at once");
    // Also undoes the lock set above; returning without it would leave the keypad dead.
    FinishPress(button);
    return;
  }
  // The keypad may be gone by then (the close-up left); its press goes with it.
  utility->DelayAction(kPressSeconds, [self = engine::Ref<BackAlleyB_Box_Riddle>(this), button] {
    if (self) self->FinishPress(button);
  });
}

void BackAlleyB_Box_Riddle::FinishPress(std::int32_t button) {
  TouchEnabled = true;
  SetActiveIfPresent(DisplayEntry(ButtonImages, static_cast<std::size_t>(button)), false);
  AddValue(button);
  CheckValue();
}

void BackAlleyB_Box_Riddle::AddValue(std::int32_t value) {
  CurrentValues.insert(CurrentValues.begin(), value);
  // With 1 2 3 4 5 6 held, pressing 7 gives 7 1 2 3 4 5 6, and the resize cuts the last 6, the
  // oldest press. A shorter list is not padded.
  if (CurrentValues.size() > kRememberedPresses) CurrentValues.resize(kRememberedPresses);
}

void BackAlleyB_Box_Riddle::CheckContent(engine::ContentReport& report) const {
  EventMatchValues::CheckContent(report);
  ReportMissingEntries(report, "ButtonImages", ButtonImages);
}

void RegisterBackAlleyB_Box_RiddleTypes() {
  engine::RegisterComponent<BackAlleyB_Box_Riddle>("BackAlleyB_Box_Riddle", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("ButtonImages", &BackAlleyB_Box_Riddle::ButtonImages);
    t.Field("TouchEnabled", &BackAlleyB_Box_Riddle::TouchEnabled);
  });
}

}  // namespace game
