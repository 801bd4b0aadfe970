#include "game/scene_events/riddles/EventRiddleColorValue.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/riddles/RiddleDisplay.h"

namespace game {

void EventRiddleColorValue::OnTouchWithObject(EventInterface& obj) {
  auto i = TouchedValue(obj);
  if (!i) return;
  IncrementValue(static_cast<std::int32_t>(*i), static_cast<std::int32_t>(Colors.size()) - 1, -1);
  SyncObjectState();
  CheckValue();
  PlayTapSound();
}

void EventRiddleColorValue::SyncObjectState() {
  for (std::size_t i = 0; i < Images.size() && i < CurrentValues.size(); ++i) {
    engine::Image* image = DisplayEntry(Images, i);
    if (!image) continue;
    std::int32_t value = CurrentValues[i];
    if (value < 0) {
      image->gameObject().SetActive(false);
    } else if (static_cast<std::size_t>(value) < Colors.size()) {
      image->gameObject().SetActive(true);
      image->color = Colors[value];
    } else {
      ReportValueOutOfRange(i, "-1 .. " + std::to_string(Colors.size()) + " - 1 (the Colors)");
    }
  }
}

void EventRiddleColorValue::ReportContentErrors() const {
  ReportDisplayList(Describe(), "Images", Images, CurrentValues.size());
}

void RegisterEventRiddleColorValueTypes() {
  engine::RegisterComponent<EventRiddleColorValue>("EventRiddleColorValue", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("Colors", &EventRiddleColorValue::Colors);
    t.Field("Images", &EventRiddleColorValue::Images);
  });
}

}  // namespace game
