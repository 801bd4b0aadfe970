#pragma once
// A touch area of a room: a scene object with a 2D box collider that the
// touch detector finds under the pointer. It does nothing by itself: it
// raises its callbacks, and the components that list it (EventBase) and its
// subclasses (EventObject, EventObjectViewTransition, EventObjectFilter) act
// on them.

#include <cstdint>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// What the touch detector calls on a touched area.
class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  virtual void Touch() = 0;
  virtual void TouchUp() = 0;
  virtual void Moved(engine::Vec2 pos) = 0;
};

class EventInterface : public engine::Component, public IEventHandler {
 public:
  // Free key that listeners compare ("on", "left", a view name, ...).
  std::string Key;
  // Which value, lamp, line or state of its listener the area stands for.
  std::int32_t Index = 0;
  // Higher is served first among areas under the same pointer.
  std::int32_t Order = 0;
  // The touch goes on to the next area below this one.
  bool PassNextEvent = false;
  // Raised by OnTouch, OnTouchUp and OnMoved: first the plain callback, then
  // the one that also takes this area.
  engine::Action<> onTouch;
  engine::Action<EventInterface&> onTouchWithObject;
  engine::Action<> onTouchUp;
  engine::Action<EventInterface&> onTouchUpWithObject;
  engine::Action<engine::Vec2> onMoved;
  engine::Action<engine::Vec2, EventInterface&> onMovedWithObject;

  void Touch() override { OnTouch(); }
  void TouchUp() override { OnTouchUp(); }
  void Moved(engine::Vec2 pos) override { OnMoved(pos); }

  // What the subclasses override; the detector reaches them through the
  // IEventHandler operations above.
  virtual void OnTouch();
  virtual void OnTouchUp();
  virtual void OnMoved(engine::Vec2 pos);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventInterfaceTypes();

}  // namespace game
