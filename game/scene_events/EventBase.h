#pragma once
// The base of every interactive room component (switches, doors, riddles,
// characters). At its start it listens to the touch areas in
// EventInterfaces and turns their touches, pointer-ups and drags into calls
// of its virtual operations, each behind its own check of EventCondition;
// then it runs InitOnStart and hears every event marked done (OnEventDone).
//
// When it is destroyed it removes everything it added: its handlers on the
// areas still alive and its OnEventDone on the event controller.

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/scene_events/EventDoneSubscription.h"

namespace game {

class EventInterface;

class EventBase : public engine::Component {
 public:
  // A note for scene authors; nothing reads it.
  std::string Memo;
  // The touch areas this component listens to.
  std::vector<engine::Ref<EventInterface>> EventInterfaces;
  // Condition expression that must hold for touches to be handled.
  std::string EventCondition;

  // True for an empty EventCondition, else the controller's verdict on it;
  // evaluated afresh on every call.
  bool CheckEventCondition() const;
  // Activates or deactivates the scene object of every listed area.
  void SetActiveEventInterfaces(bool flag);

  virtual void OnTouch() {}
  virtual void OnTouchUp() {}
  virtual void OnTouchWithObject(EventInterface&) {}
  virtual void OnTouchUpWithObject(EventInterface&) {}
  virtual void OnMoved(engine::Vec2) {}
  virtual void OnMoved(engine::Vec2, EventInterface&) {}
  virtual void OnEventDone(const std::string&) {}

 protected:
  // The subclass's initial state; runs at the start, after the touch handlers are set up.
  virtual void InitOnStart() {}
  // A subclass with a start step of its own calls this first.
  void Start() override;
  void OnDestroy() override;

 private:
  struct AreaListeners {
    engine::Ref<EventInterface> area;
    engine::ListenerId touch, touchUp, touchWithObject, touchUpWithObject, moved, movedWithObject;
  };
  // What this component added to its areas' callbacks. It belongs to this
  // component: a copy starts without it.
  struct Subscriptions {
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) { return *this; }
    std::vector<AreaListeners> areas;
  };

  void SetupTouchEvents();
  void ListenToEventDone();

  Subscriptions subscriptions_;
  EventDoneSubscription doneSubscription_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventBaseTypes();

}  // namespace game
