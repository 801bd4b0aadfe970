/*
 * Keeps a character's picture and touch areas in step with event progress and answers taps on it.
 * The start and each done event lead to UpdateActivity, which sets picture and areas together. A
 * tap is offered to the event controller first, and Talk runs only when the answer is that no rule
 * took it.
 */
#include "game/scene_events/EventCharacter.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/events/EventController.h"
#include "game/text/TextController.h"

namespace game {

void EventCharacter::InitOnStart() {
  if (!CharacterImage) engine::log::Error(Describe() + ": CharacterImage is not set; the character is never shown or hidden");
  UpdateActivity();
}

void EventCharacter::OnEventDone(const std::string&) { UpdateActivity(); }

void EventCharacter::UpdateActivity() {
  if (!CharacterImage) return;
  // The picture's own active flag goes in as the result for when no entry holds, so the character
  // then stays as it is.
  SetActivity(EventController::CheckEventActivityConditions(ActivityConditions, CharacterImage->activeSelf()));
}

// Needs CharacterImage to be set; UpdateActivity checks that before calling.
void EventCharacter::SetActivity(bool flag) {
  CharacterImage->SetActive(flag);
  SetActiveEventInterfaces(flag);
}

void EventCharacter::OnTouchWithObject(EventInterface&) {
  EventController* controller = EventController::Instance();
  if (!controller) {
    engine::log::Error(Describe() + ": no EventController in the scene; the tap on \"" + CharacterKey + "\" is not reported");
    return;
  }
  // The rule a tap starts may end the character's room before the answer comes.
  engine::Ref<EventCharacter> self(this);
  controller->TapEventObject(CharacterKey, [self](bool hasEvent) {
    if (!hasEvent && self) self->Talk();
  });
}

void EventCharacter::Talk() {
  // Walks backwards so the last listed entry that holds wins: if entries 0 and 2 of three hold,
  // entry 2 speaks and 0 is not tested.
  for (auto entry = EventTextConditions.rbegin(); entry != EventTextConditions.rend(); ++entry) {
    if (!EventController::CheckCondition(entry->Condition)) continue;
    std::string groupId = entry->GroupId();
    TextController* text = TextController::Instance();
    if (!text) {
      engine::log::Warning(Describe() + ": no TextController in the scene; the text group " + groupId + " is not shown");
      return;
    }
    text->ShowTextByGroupId(groupId);
    return;
  }
}

std::string EventCharacter::Describe() const { return "EventCharacter on " + gameObject().Path(); }

void RegisterEventCharacterTypes() {
  engine::RegisterComponent<EventCharacter>("EventCharacter", [](auto& t) {
    t.template Base<EventBase>();
    t.Field("CharacterImage", &EventCharacter::CharacterImage);
    t.Field("CharacterKey", &EventCharacter::CharacterKey);
    t.Field("ActivityConditions", &EventCharacter::ActivityConditions);
    t.Field("EventTextConditions", &EventCharacter::EventTextConditions);
  });
}

}  // namespace game
