#pragma once
// Pointer events given to UI components. A component that implements one of
// these interfaces takes pointer input; the input system gives each event to
// the front-most element under the pointer (a Graphic with raycastTarget, or
// an object with a handler), then to the first handler on it or its parents.

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vec2 position;        // screen pixels in the window
  Vec2 canvasPosition;  // reference canvas units
  Vec2 delta;           // screen pixels moved since the last event (drag)
  int pointerId = 0;
  GameObject* pressed = nullptr;  // the object that took the pointer-down
};

// A component that can be hit by the pointer (graphics with raycastTarget).
struct IRaycastTarget {
  virtual ~IRaycastTarget() = default;
  virtual bool IsRaycastTarget(Vec2 canvasPoint) const = 0;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
// Pointer-up on the same object that took the pointer-down.
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
// The pointer moved onto or off the object (a mouse hovering; touch
// screens send neither).
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
