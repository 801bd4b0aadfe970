/*
 * Steps a picture index per element in a direction that all elements share. A touch first settles
 * the direction in IsIncrement, then steps the value, redraws and checks. The riddle store
 * receives only CurrentValues, so after a restore the direction comes from the component's own
 * IsIncrement, not from the earlier visit.
 */
#include "game/scene_events/riddles/EventRiddleSpriteValue.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/riddles/RiddleDisplay.h"

namespace game {

void EventRiddleSpriteValue::OnTouchWithObject(EventInterface& obj) {
  auto i = TouchedValue(obj);
  if (!i) return;
  PlayTapSound();
  const auto index = static_cast<std::int32_t>(*i);
  const auto n = static_cast<std::int32_t>(Sprites.size());
  if (StepsBack(obj)) {
    // Back against the way the taps go now; the bounce keeps its direction.
    if (IsIncrement)
      DecrementValue(index, 0, n - 1);
    else
      IncrementValue(index, n - 1, 0);
    SyncObjectState();
    CheckValue();
    return;
  }
  if (ReverseSprite) {
    // In 64 bits: the value may be INT32_MAX.
    if (static_cast<std::int64_t>(CurrentValues[*i]) + 1 == n) IsIncrement = false;
    // Tested second, so with a single picture, where both ends coincide, the direction ends upward
    // and the value stays 0.
    if (CurrentValues[*i] == 0) IsIncrement = true;
  }
  if (IsIncrement)
    IncrementValue(index, n - 1, 0);
  else
    DecrementValue(index, 0, n - 1);
  SyncObjectState();
  CheckValue();
}

void EventRiddleSpriteValue::SyncObjectState() {
  ShowImageChoices(
      Images, CurrentValues, Sprites.size(),
      [this](engine::Image& image, std::size_t value) { image.sprite = Sprites[value]; },
      [this](std::size_t i) {
        ReportValueOutOfRange(i, "0 .. " + std::to_string(Sprites.size()) + " - 1 (the Sprites)");
      });
}

void EventRiddleSpriteValue::CheckContent(engine::ContentReport& report) const {
  EventMatchValues::CheckContent(report);
  ReportDisplayList(report, "Images", Images, CurrentValues.size());
}

void RegisterEventRiddleSpriteValueTypes() {
  engine::RegisterComponent<EventRiddleSpriteValue>("EventRiddleSpriteValue", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("Sprites", &EventRiddleSpriteValue::Sprites);
    t.Field("Images", &EventRiddleSpriteValue::Images);
    t.Field("ReverseSprite", &EventRiddleSpriteValue::ReverseSprite);
    t.Field("IsIncrement", &EventRiddleSpriteValue::IsIncrement);
  });
}

}  // namespace game
