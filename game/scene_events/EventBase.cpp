/*
 * Ties a room component to its touch areas and to the event controller. Start adds six handlers to
 * each listed area, lets the subclass set its initial state, and listens for done events last. A
 * touch then passes through CheckEventCondition before it reaches a virtual operation. The
 * handlers capture this component by plain pointer, so OnDestroy takes them off the areas that are
 * still alive.
 */
#include "game/scene_events/EventBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/scene/Registration.h"
#include "game/events/EventController.h"
#include "game/scene_events/EventInterface.h"

namespace game {
namespace {

std::string Describe(const engine::Component& c) {
  return (c.Type() ? c.Type()->name : std::string("EventBase")) + " on " + c.gameObject().Path();
}

}  // namespace

bool EventBase::CheckEventCondition() const {
  return EventCondition.empty() || EventController::CheckCondition(EventCondition);
}

void EventBase::SetActiveEventInterfaces(bool flag) {
  // Entries that are unset or whose area was destroyed are skipped.
  for (const engine::Ref<EventInterface>& area : EventInterfaces)
    if (area) area->gameObject().SetActive(flag);
}

// InitOnStart comes before the done subscription, so a subclass's OnEventDone finds its initial
// state in place.
void EventBase::Start() {
  SetupTouchEvents();
  InitOnStart();
  ListenToEventDone();
}

void EventBase::SetupTouchEvents() {
  for (size_t i = 0; i < EventInterfaces.size(); ++i) {
    EventInterface* area = EventInterfaces[i].get();
    if (!area) {
      engine::log::Error(Describe(*this) + ": EventInterfaces[" + std::to_string(i) + "] is missing; skipped");
      continue;
    }
    // The ids returned by Add are kept beside the area because OnDestroy needs both to remove
    // exactly these handlers.
    subscriptions_.areas.push_back({
        area,
        area->onTouch.Add([this] {
          // Tested at each call, so a component that starts out blocked reacts once its condition
          // holds, without subscribing again.
          if (CheckEventCondition()) OnTouch();
        }),
        area->onTouchUp.Add([this] {
          if (CheckEventCondition()) OnTouchUp();
        }),
        area->onTouchWithObject.Add([this](EventInterface& e) {
          if (CheckEventCondition()) OnTouchWithObject(e);
        }),
        area->onTouchUpWithObject.Add([this](EventInterface& e) {
          if (CheckEventCondition()) OnTouchUpWithObject(e);
        }),
        area->onMoved.Add([this](engine::Vec2 p) {
          if (CheckEventCondition()) OnMoved(p);
        }),
        area->onMovedWithObject.Add([this](engine::Vec2 p, EventInterface& e) {
          if (CheckEventCondition()) OnMoved(p, e);
        }),
    });
  }
}

void EventBase::ListenToEventDone() {
  if (!doneSubscription_.Listen([this](const std::string& eventId) { OnEventDone(eventId); }))
    engine::log::Warning(Describe(*this) + ": no EventController in the scene; done events are not heard");
}

void EventBase::OnDestroy() {
  for (const AreaListeners& l : subscriptions_.areas) {
    EventInterface* area = l.area.get();
    // An area destroyed earlier took its callback lists with it, so there is nothing to remove.
    if (!area) continue;
    area->onTouch.Remove(l.touch);
    area->onTouchUp.Remove(l.touchUp);
    area->onTouchWithObject.Remove(l.touchWithObject);
    area->onTouchUpWithObject.Remove(l.touchUpWithObject);
    area->onMoved.Remove(l.moved);
    area->onMovedWithObject.Remove(l.movedWithObject);
  }
  subscriptions_.areas.clear();
}

void RegisterEventBaseTypes() {
  engine::RegisterComponent<EventBase>("EventBase", [](auto& t) {
    t.Field("Memo", &EventBase::Memo);
    t.Field("EventInterfaces", &EventBase::EventInterfaces);
    t.Field("EventCondition", &EventBase::EventCondition);
    t.Method("SetActiveEventInterfaces", &EventBase::SetActiveEventInterfaces);
  });
}

}  // namespace game
