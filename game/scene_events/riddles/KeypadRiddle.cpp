/*
 * Turns a touch on a digit area into one remembered press and an immediate check. The touch passes
 * from the range test to the sound and the picture, then into CurrentValues, then onto Display,
 * and last to CheckValue, so the check runs on a list that already holds the new press. The
 * picture is hidden later by a delayed callback, which pressCount_ ties to the press that started
 * it.
 */
#include "game/scene_events/riddles/KeypadRiddle.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/riddles/RiddleDisplay.h"
#include "game/services/ActiveUtility.h"

namespace game {

void KeypadRiddle::OnTouchWithObject(EventInterface& obj) {
  if (!enabled()) return;
  const std::int32_t button = obj.Index;
  if (button < 0 || button > 9) {
    engine::log::Error(Describe() + ": the touch area " + obj.gameObject().Path() + " has Index " +
                       std::to_string(button) + ", which is no digit; the touch is ignored");
    return;
  }
  PlayTapSound();
  ShowPressed(button);
  AddValue(button);
  SyncObjectState();
  CheckValue();
}

void KeypadRiddle::ShowPressed(std::int32_t button) {
  if (shownButton_ >= 0) SetActiveIfPresent(DisplayEntry(ButtonImages, static_cast<std::size_t>(shownButton_)), false);
  shownButton_ = button;
  SetActiveIfPresent(DisplayEntry(ButtonImages, static_cast<std::size_t>(button)), true);
  const std::uint64_t press = ++pressCount_;
  ActiveUtility* utility = ActiveUtility::Instance();
  // Without the utility nothing is scheduled, so the picture stays on until the next press
  // replaces it.
  if (!utility) return;
  // Only the latest press hides its picture; the keypad may be gone by then.
  utility->DelayAction(kPressedSeconds, [self = engine::Ref<KeypadRiddle>(this), press] {
    // If 3 is pressed first and 5 soon after, pressCount_ is 2 when the callback of press 1 runs;
    // it returns here and 5 keeps its full time.
    if (!self || self->pressCount_ != press) return;
    SetActiveIfPresent(DisplayEntry(self->ButtonImages, static_cast<std::size_t>(self->shownButton_)), false);
    self->shownButton_ = -1;
  });
}

void KeypadRiddle::AddValue(std::int32_t value) {
  CurrentValues.push_back(value);
  // The count is raised to at least 1 before the cast, because a negative number would turn into a
  // huge size_t and nothing would be trimmed.
  const auto keep = static_cast<std::size_t>(RememberedPresses > 0 ? RememberedPresses : 1);
  // With six presses kept, a seventh makes the size 7, and the range up to end - 6 holds just the
  // oldest value.
  if (CurrentValues.size() > keep) CurrentValues.erase(CurrentValues.begin(), CurrentValues.end() - keep);
}

void KeypadRiddle::SyncObjectState() {
  if (!Display) return;
  std::string shown;
  for (std::int32_t value : CurrentValues) shown += (shown.empty() ? "" : " ") + std::to_string(value);
  Display->text = shown;
}

void KeypadRiddle::CheckContent(engine::ContentReport& report) const {
  EventMatchValues::CheckContent(report);
  ReportMissingEntries(report, "ButtonImages", ButtonImages);
  if (RememberedPresses <= 0)
    report.Error("RememberedPresses",
                 "RememberedPresses is " + std::to_string(RememberedPresses) + "; the keypad remembers one press");
}

void RegisterKeypadRiddleTypes() {
  engine::RegisterComponent<KeypadRiddle>("KeypadRiddle", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("ButtonImages", &KeypadRiddle::ButtonImages);
    t.Field("Display", &KeypadRiddle::Display);
    t.Field("RememberedPresses", &KeypadRiddle::RememberedPresses);
  });
}

}  // namespace game
