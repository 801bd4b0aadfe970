/*
 * Tells a tap from a downward swipe by comparing where the pointer went down with where it came
 * up. The release sets the verdict that the click handler then reads, so a click has to arrive
 * after its release.
 */
#include "game/ui/input/WheelButton.h"

#include <cmath>

#include "engine/scene/Registration.h"

namespace game {

void WheelButton::OnPointerDown(const engine::PointerEventData& e) {
  engine::Button::OnPointerDown(e);
  downAt_ = e.canvasPosition;
  swiped_ = false;
}

void WheelButton::OnPointerUp(const engine::PointerEventData& e) {
  engine::Button::OnPointerUp(e);
  // With SwipeDistance 60, a move of (20, 70) swipes but (80, 70) does not.
  const engine::Vec2 moved = e.canvasPosition - downAt_;
  // Canvas y grows downwards.
  swiped_ = moved.y >= SwipeDistance && moved.y > std::abs(moved.x);
  if (swiped_ && IsInteractable()) onSwipeDown.Invoke();
}

void WheelButton::OnPointerClick(const engine::PointerEventData& e) {
  if (!swiped_) engine::Button::OnPointerClick(e);
}

void RegisterWheelButtonTypes() {
  engine::RegisterComponent<WheelButton>("WheelButton", [](auto& t) {
    t.template Base<engine::Button>();
    t.Field("SwipeDistance", &WheelButton::SwipeDistance);
    t.Field("onSwipeDown", &WheelButton::onSwipeDown);
  });
}

}  // namespace game
