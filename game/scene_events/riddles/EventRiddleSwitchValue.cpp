/*
 * Flips elements between 0 and 1 and mirrors each value in its object's active state. Any integer
 * can be shown, since whatever is not 1 counts as off, so no out-of-range report is needed here.
 */
#include "game/scene_events/riddles/EventRiddleSwitchValue.h"

#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/riddles/RiddleDisplay.h"

namespace game {

void EventRiddleSwitchValue::OnTouchWithObject(EventInterface& obj) {
  auto i = TouchedValue(obj);
  if (!i) return;
  PlayTapSound();
  // A scene value such as 5 shows as off and becomes 0 on the first tap; only the second tap makes
  // it 1 and activates the object.
  CurrentValues[*i] = CurrentValues[*i] == 0 ? 1 : 0;
  SyncObjectState();
  CheckValue();
}

void EventRiddleSwitchValue::SyncObjectState() {
  for (std::size_t i = 0; i < CurrentValues.size(); ++i)
    SetActiveIfPresent(DisplayEntry(Images, i), CurrentValues[i] == 1);
}

void EventRiddleSwitchValue::CheckContent(engine::ContentReport& report) const {
  EventMatchValues::CheckContent(report);
  ReportDisplayList(report, "Images", Images, CurrentValues.size());
}

void RegisterEventRiddleSwitchValueTypes() {
  engine::RegisterComponent<EventRiddleSwitchValue>("EventRiddleSwitchValue", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("Images", &EventRiddleSwitchValue::Images);
  });
}

}  // namespace game
