#pragma once
// A toggle: any touch of its areas (pointer-down), or TurnOver() from scene
// data, shows its target objects when the first of them is hidden and hides
// them all when it shows. The state is read from the first target; with no
// target (or the first one gone) it reads as off, so a touch only calls the
// On() hook. Subclasses hear every change through On() and Off().

#include "game/scene_events/EventBase.h"
#include "game/scene_events/SceneObjectList.h"

namespace game {

class EventStatePattern3 : public EventBase {
 public:
  SceneObjectList TargetObjects;
  // The state applied at the start.
  bool DefaultState = false;

  // Whether the first target object is active; false without one.
  bool ObjectState() const;
  // Makes every target active (true) or inactive (false), then calls On() or Off().
  void SetObjectState(bool state);
  // Flips the state; callable from scene data.
  void TurnOver();

  void OnTouch() override;

 protected:
  void InitOnStart() override;
  // Called after every change to on / off.
  virtual void On() {}
  virtual void Off() {}
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventStatePattern3Types();

}  // namespace game
