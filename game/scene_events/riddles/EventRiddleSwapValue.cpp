/*
 * Rearranges pictures by pairs of touches, with picked_ carrying the first touch over to the
 * second. The first touch only records and marks an element; the second clears picked_ and either
 * swaps two values or puts the element down. Only a swap reaches CheckValue, since nothing else
 * changes the order.
 */
#include "game/scene_events/riddles/EventRiddleSwapValue.h"

#include <utility>

#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/riddles/RiddleDisplay.h"

namespace game {

void EventRiddleSwapValue::OnTouchWithObject(EventInterface& obj) {
  auto i = TouchedValue(obj);
  if (!i) return;
  PlayTapSound();
  if (!picked_) {
    picked_ = *i;
    SyncObjectState();
    return;
  }
  const std::size_t first = *picked_;
  // Cleared before either outcome, so that the SyncObjectState on both paths hides the mark; the
  // index is copied out first because the reset discards it.
  picked_.reset();
  if (first == *i) {
    SyncObjectState();
    return;
  }
  // With values 2, 0, 1, picking element 0 and then element 2 gives 1, 0, 2.
  std::swap(CurrentValues[first], CurrentValues[*i]);
  SyncObjectState();
  CheckValue();
}

void EventRiddleSwapValue::SyncObjectState() {
  ShowImageChoices(
      Images, CurrentValues, Sprites.size(),
      [this](engine::Image& image, std::size_t value) { image.sprite = Sprites[value]; },
      [this](std::size_t i) {
        ReportValueOutOfRange(i, "0 .. " + std::to_string(Sprites.size()) + " - 1 (the Sprites)");
      });
  // Runs over all of Marks and not just the picked one, so the previous mark goes off in the same
  // pass.
  for (std::size_t i = 0; i < Marks.size(); ++i) SetActiveIfPresent(Marks[i].get(), picked_ && *picked_ == i);
}

void EventRiddleSwapValue::CheckContent(engine::ContentReport& report) const {
  EventMatchValues::CheckContent(report);
  ReportDisplayList(report, "Images", Images, CurrentValues.size());
  ReportDisplayList(report, "Marks", Marks, CurrentValues.size());
}

void RegisterEventRiddleSwapValueTypes() {
  engine::RegisterComponent<EventRiddleSwapValue>("EventRiddleSwapValue", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("Sprites", &EventRiddleSwapValue::Sprites);
    t.Field("Images", &EventRiddleSwapValue::Images);
    t.Field("Marks", &EventRiddleSwapValue::Marks);
  });
}

}  // namespace game
