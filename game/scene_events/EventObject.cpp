/*
 * Passes a tap on the area on to the event rules, after the area's own callbacks have run, so that
 * whatever listeners changed is in place when the rules see the tap.
 */
#include "game/scene_events/EventObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/events/EventController.h"

namespace game {

void EventObject::OnTouch() {
  EventInterface::OnTouch();
  ReportTap();
}

void EventObject::ReportTap(const std::function<void(bool)>& hasEvent) {
  EventController* controller = EventController::Instance();
  if (!controller) {
    engine::log::Error("EventObject on " + gameObject().Path() + ": no EventController in the scene; the tap is not reported");
    return;
  }
  // The object's name is all that identifies the tap, so renaming the scene object changes which
  // rules it can match.
  controller->TapEventObject(gameObject().name, hasEvent);
}

void RegisterEventObjectTypes() {
  engine::RegisterComponent<EventObject>("EventObject", [](auto& t) { t.template Base<EventInterface>(); });
}

}  // namespace game
