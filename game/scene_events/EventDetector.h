#pragma once
// The touch detector over the room views (and, as ItemEventDetector, over
// the item close-up): takes the pointer events of its UI rectangle, finds
// the touch areas (EventInterface) under the pointer on its layers, serves
// them from the highest Order down while PassNextEvent allows, and gives
// every touched area its pointer-up.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Camera;
}

namespace game {

class EventInterface;

class EventDetector : public engine::Component {
 public:
  engine::LayerMask EnableLayer;
  // Touch detection on or off (written by the interface gating and the item close-up).
  bool IsEnable = true;
  engine::Ref<engine::Camera> CurrentCamera;
  // The areas touched since the last pointer-up, in touch order.
  std::vector<engine::Ref<EventInterface>> TouchedObjects;

  // `point` is a screen position (pixels).
  void PointerDown(engine::Vec2 point);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventDetectorTypes();

}  // namespace game
