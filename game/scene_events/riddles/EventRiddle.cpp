/*
 * Links a riddle's solved test to the event controller. Subclasses call CheckValue after a change;
 * it asks the virtual IsCorrect and, on true, calls Correct, which passes on the object's name.
 */
#include "game/scene_events/riddles/EventRiddle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/scene/Registration.h"
#include "game/events/EventController.h"
#include "game/services/SoundManager.h"

namespace game {

void EventRiddle::Correct() {
  EventController* controller = EventController::Instance();
  if (!controller) {
    engine::log::Error(Describe() + ": no EventController in the scene; the solution is not reported");
    return;
  }
  // The name is all that identifies the riddle to the controller, so renaming the scene object
  // changes what is reported.
  controller->SolveRiddle(gameObject().name);
}

void EventRiddle::CheckValue() {
  if (IsCorrect()) Correct();
}

void EventRiddle::PlayTapSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(std::string("riddle_tap"));
}

std::string EventRiddle::Describe() const {
  // Type() can be null, and the fixed name keeps the log line usable then.
  return (Type() ? Type()->name : std::string("EventRiddle")) + " on " + gameObject().Path();
}

void RegisterEventRiddleTypes() {
  engine::RegisterComponent<EventRiddle>("EventRiddle", [](auto& t) { t.template Base<EventBase>(); });
}

}  // namespace game
