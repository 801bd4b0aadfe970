#pragma once
// Routes pointer actions to the UI and remembers, for each pointer, the object
// that took its pointer-down:
//   down  -> the front-most raycast object under the pointer (RaycastUI)
//            becomes the pressed object; IPointerDownHandler on it or a parent
//   move  -> while pressed: IDragHandler on the pressed object or a parent
//   up    -> IPointerUpHandler on the pressed object or a parent, then
//            IPointerClickHandler when the object under the pointer has the
//            same click handler as the pressed object
// An exception from a handler is logged and ends only that call.

#include <map>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

struct PointerInput {
  PointerAction action = PointerAction::Down;
  Vec2 screenPosition;  // pixels in the window
  int pointerId = 0;    // 0 for the mouse, 1 and up for touches
};

class PointerDispatcher {
 public:
  void Handle(World& world, const PointerInput& input, const CanvasViewport& viewport);

  // The object that took the pointer's down, while it is held.
  GameObject* Pressed(int pointerId) const;

 private:
  struct Pointer {
    bool down = false;
    Ref<GameObject> pressed;
    Vec2 last;
  };
  std::map<int, Pointer> pointers_;
};

}  // namespace engine
