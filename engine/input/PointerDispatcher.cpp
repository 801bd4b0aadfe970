/*
 * Turns a stream of pointer inputs into calls on UI handler interfaces, keeping state per pointer
 * id between calls. Handle computes the event data, updates hovering for the mouse, then acts on
 * the press state: a down records the object hit, and later moves and the up look up their
 * handlers from that record, not from what is under the pointer by then. Handler calls go through
 * Deliver, so one that throws a standard exception does not stop those after it.
 */
#include "engine/input/PointerDispatcher.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/input/UIRaycast.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
namespace {

std::string TypeName(const Component& c) {
  if (c.Type()) return c.Type()->name;
  const TypeInfo* info = Registry::Instance().Find(typeid(c));
  return info ? info->name : "component";
}

// Calls `call` on the handler interface of `component`; a failure is logged.
template <class Handler, class Call>
void Deliver(Component* component, const char* event, Call call) {
  // Null means the lookup found no handler, so callers can pass FindHandler's result straight in.
  if (!component) return;
  try {
    // The cast succeeds because callers found the component through FindHandler with the same
    // interface.
    call(*dynamic_cast<Handler*>(component));
  } catch (const std::exception& e) {
    log::Error(std::string(event) + " of " + TypeName(*component) + " on " + component->gameObject().Path() +
               " failed: " + e.what());
  }
}

}  // namespace

void PointerDispatcher::Hover(World& world, Pointer& p, const PointerEventData& e) {
  GameObject* old = p.hovered.get();
  GameObject* now = RaycastUI(world, e.canvasPosition);
  if (old == now) return;
  p.hovered = now;
  Component* exit = FindHandler<IPointerExitHandler>(old);
  if (exit && exit != FindHandler<IPointerExitHandler>(now))
    Deliver<IPointerExitHandler>(exit, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  // Looked up after the exit handler has run, so if that handler deactivated the new object there
  // is no enter call.
  Component* enter = FindHandler<IPointerEnterHandler>(now);
  if (enter && enter != FindHandler<IPointerEnterHandler>(old))
    Deliver<IPointerEnterHandler>(enter, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void PointerDispatcher::Handle(World& world, const PointerInput& input, const Viewport& viewport) {
  // Creates the state on a pointer's first input; it is kept after the up, and touch ids are
  // reused.
  Pointer& p = pointers_[input.pointerId];
  PointerEventData e;
  e.position = input.screenPosition;
  e.canvasPosition = viewport.PixelToCanvas(input.screenPosition);
  e.delta = input.screenPosition - p.last;
  e.pointerId = input.pointerId;
  p.last = input.screenPosition;
  if (input.pointerId == kMousePointer && input.action != PointerAction::Up) Hover(world, p, e);

  switch (input.action) {
    case PointerAction::Down: {
      p.down = true;
      p.hit = RaycastUI(world, e.canvasPosition);
      Component* handler = FindHandler<IPointerDownHandler>(p.hit.get());
      p.pressed = handler ? &handler->gameObject() : p.hit.get();
      e.pressed = p.pressed.get();
      // The last position may stem from an earlier touch with this id, so the difference would be
      // a false jump.
      e.delta = {};
      Deliver<IPointerDownHandler>(handler, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
      break;
    }
    case PointerAction::Move: {
      // Moves without a press, or that cover no distance, are not drags.
      if (!p.down || e.delta == Vec2{}) break;
      e.pressed = p.pressed.get();
      Deliver<IDragHandler>(FindHandler<IDragHandler>(p.hit.get()), "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
      break;
    }
    case PointerAction::Up: {
      if (!p.down) break;
      p.down = false;
      e.pressed = p.pressed.get();
      // Decided before the up handler runs, which may change what is under the pointer.
      Component* pressedClick = FindHandler<IPointerClickHandler>(p.hit.get());
      // Pressing a button's label and releasing over its icon still clicks, since both lookups
      // climb to the same handler on the button.
      Ref<Component> click = pressedClick && pressedClick == FindHandler<IPointerClickHandler>(RaycastUI(world, e.canvasPosition))
                                 ? pressedClick
                                 : nullptr;
      Deliver<IPointerUpHandler>(FindHandler<IPointerUpHandler>(p.hit.get()), "OnPointerUp",
                                 [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      // Checked again because the up handler may have disabled the click handler.
      if (click && click->IsActiveAndEnabled())
        Deliver<IPointerClickHandler>(click.get(), "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
      p.hit = p.pressed = nullptr;
      break;
    }
  }
}

}  // namespace engine
