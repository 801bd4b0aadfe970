#pragma once
// The touch detector over the room views (and, as ItemEventDetector, over
// the item close-up): a component on a full-screen transparent UI element
// that takes its pointer events, finds the touch areas (EventInterface)
// under the pointer on its layers, serves them from the highest Order down
// while PassNextEvent allows, and gives every touched area its pointer-up.
//
// Pointer-downs are ignored while the detector is off (IsEnable) or player
// input is blocked. Pointer-ups and drags always reach the areas touched.
// Switching the detector off, or deactivating its object, during a touch
// gives the touched areas their pointer-ups at once, so that none is lost
// and none arrives at the next gesture. Areas are held weakly: one destroyed
// between pointer-down and pointer-up is skipped.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Camera;
}

namespace game {

class EventInterface;

class EventDetector : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
 public:
  // The physics layers whose colliders can be touched.
  engine::LayerMask EnableLayer;
  // Turns screen points into canvas points; without one, the window's canvas fit.
  engine::Ref<engine::Camera> CurrentCamera;
  // The areas touched since the last pointer-up, in touch order.
  std::vector<engine::Ref<EventInterface>> TouchedObjects;

  // Touch detection on or off (written by the interface gating and the item
  // close-up); "IsEnable" in scene data.
  bool IsEnable() const { return _isEnable; }
  void SetIsEnable(bool enable);

  // `point` is a screen position (pixels).
  void PointerDown(engine::Vec2 point);

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;

 protected:
  void OnDisable() override;

 private:
  friend void RegisterEventDetectorTypes();
  // Every touched area's pointer-up, in touch order; the list is emptied first.
  void PointerUp();
  bool IsTouchable() const { return _isEnable && IsActiveAndEnabled(); }

  bool _isEnable = true;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventDetectorTypes();

}  // namespace game
