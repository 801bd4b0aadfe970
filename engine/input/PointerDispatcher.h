#pragma once
// Routes pointer actions to the UI and remembers, for each pointer, the object
// that took its pointer-down:
//   down  -> IPointerDownHandler on the front-most raycast object under the
//            pointer (RaycastUI) or a parent; that handler's object (else the
//            hit object) is the pressed object of the events that follow
//   move  -> while held: IDragHandler on the object hit at the down or a parent
//   up    -> IPointerUpHandler on the object hit at the down or a parent, then
//            IPointerClickHandler when the object now under the pointer has
//            the same click handler as the object hit at the down
// The mouse also hovers: when the object under it changes, IPointerExitHandler
// of the old one and IPointerEnterHandler of the new one are called (a
// handler above both sees neither). Touches do not hover.
// An exception from a handler is logged and ends only that call.

#include <map>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/canvas/Viewport.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

struct PointerInput {
  PointerAction action = PointerAction::Down;
  Vec2 screenPosition;  // pixels in the window
  int pointerId = 0;    // kMousePointer, or 1 and up for touches
};

inline constexpr int kMousePointer = 0;

class PointerDispatcher {
 public:
  void Handle(World& world, const PointerInput& input, const Viewport& viewport);

 private:
  struct Pointer {
    bool down = false;
    Ref<GameObject> hit;      // under the pointer at the down
    Ref<GameObject> pressed;  // took the down
    Ref<GameObject> hovered;  // under the mouse
    Vec2 last;
  };
  static void Hover(World& world, Pointer& p, const PointerEventData& e);

  std::map<int, Pointer> pointers_;
};

}  // namespace engine
