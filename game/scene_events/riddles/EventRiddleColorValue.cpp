/*
 * Steps a colour index per element and paints the element's image with it. A touch passes from
 * TouchedValue to the base class's stepping, with -1 as the extra hidden position below the first
 * colour, and is then shown and checked. SyncObjectState redraws from CurrentValues alone, so it
 * serves the start and a tap alike.
 */
#include "game/scene_events/riddles/EventRiddleColorValue.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/riddles/RiddleDisplay.h"

namespace game {

void EventRiddleColorValue::OnTouchWithObject(EventInterface& obj) {
  auto i = TouchedValue(obj);
  if (!i) return;
  const auto index = static_cast<std::int32_t>(*i);
  // Signed, so that an empty Colors gives -1: both directions then keep a hidden element at -1.
  // With three colours it is 2.
  const auto last = static_cast<std::int32_t>(Colors.size()) - 1;
  if (StepsBack(obj))
    DecrementValue(index, -1, last);
  else
    IncrementValue(index, last, -1);
  SyncObjectState();
  CheckValue();
  PlayTapSound();
}

void EventRiddleColorValue::SyncObjectState() {
  ShowImageChoices(
      Images, CurrentValues, Colors.size(),
      [this](engine::Image& image, std::size_t value) { image.color = Colors[value]; },
      [this](std::size_t i) {
        ReportValueOutOfRange(i, "-1 .. " + std::to_string(Colors.size()) + " - 1 (the Colors)");
      });
}

void EventRiddleColorValue::CheckContent(engine::ContentReport& report) const {
  EventMatchValues::CheckContent(report);
  ReportDisplayList(report, "Images", Images, CurrentValues.size());
}

void RegisterEventRiddleColorValueTypes() {
  engine::RegisterComponent<EventRiddleColorValue>("EventRiddleColorValue", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("Colors", &EventRiddleColorValue::Colors);
    t.Field("Images", &EventRiddleColorValue::Images);
  });
}

}  // namespace game
