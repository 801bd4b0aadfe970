/*
 * Turns objects in equal steps, one value per object. A touch steps the value within
 * PositionCount, then SyncObjectState sets the rotations and CheckValue tests the answer.
 * HasValidAngle guards both the count and the display, so a zero, negative or non-finite
 * RotateAngle is neither divided by nor shown.
 */
#include "game/scene_events/riddles/EventRiddleRotateValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/riddles/RiddleDisplay.h"

namespace game {

void EventRiddleRotateValue::OnTouchWithObject(EventInterface& obj) {
  if (!enabled()) return;
  auto i = TouchedValue(obj);
  if (!i) return;
  PlayTapSound();
  const auto index = static_cast<std::int32_t>(*i);
  if (StepsBack(obj))
    DecrementValue(index, 0, PositionCount() - 1);
  else
    IncrementValue(index, PositionCount() - 1, 0);
  SyncObjectState();
  CheckValue();
}

void EventRiddleRotateValue::SyncObjectState() {
  const double angle = HasValidAngle() ? RotateAngle : 0;
  // Each rotation is computed afresh from the value and not added to the current one, so repeated
  // calls do not accumulate.
  for (std::size_t i = 0; i < CurrentValues.size(); ++i) {
    engine::GameObject* object = DisplayEntry(RotateObjects, i);
    if (!object) continue;
    // The turn is counter-clockwise positive; the engine's rotation is
    // clockwise on screen, so it takes the turn negated.
    const double turn = RotateLeft ? -(angle * CurrentValues[i]) : angle * CurrentValues[i];
    // With RotateAngle 45 and value 2, RotateLeft makes the turn -90 and the stored rotation 90;
    // without RotateLeft the stored rotation is -90.
    object->rect.rotation = static_cast<float>(-turn);
  }
}

bool EventRiddleRotateValue::HasValidAngle() const { return std::isfinite(RotateAngle) && RotateAngle > 0; }

std::int32_t EventRiddleRotateValue::PositionCount() const {
  if (!HasValidAngle()) return 1;
  // 45 gives 8 positions; 100 gives 3.6, cut to 3, so the object stands at 0, 100 or 200 degrees
  // before the sign is applied.
  const double positions = std::trunc(360.0 / RotateAngle);
  // A tiny angle such as 1e-7 gives billions of positions, and casting a double beyond the int32
  // range is undefined behaviour.
  if (positions >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  // An angle above 360, such as 400, truncates to 0; raising it to 1 keeps the last position at 0
  // instead of -1.
  return std::max<std::int32_t>(1, static_cast<std::int32_t>(positions));
}

void EventRiddleRotateValue::CheckContent(engine::ContentReport& report) const {
  EventMatchValues::CheckContent(report);
  ReportDisplayList(report, "RotateObjects", RotateObjects, CurrentValues.size());
  if (!HasValidAngle())
    report.Error("RotateAngle",
                 "RotateAngle " + std::to_string(RotateAngle) + " is not a positive number; the riddle has one position");
}

void RegisterEventRiddleRotateValueTypes() {
  engine::RegisterComponent<EventRiddleRotateValue>("EventRiddleRotateValue", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("RotateObjects", &EventRiddleRotateValue::RotateObjects);
    t.Field("RotateAngle", &EventRiddleRotateValue::RotateAngle);
    t.Field("RotateLeft", &EventRiddleRotateValue::RotateLeft);
  });
}

}  // namespace game
