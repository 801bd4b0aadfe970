#pragma once
// The button of an answer wheel: a tap is a click (onClick, the wheel's
// step on); a swipe down that ends anywhere raises onSwipeDown instead (the
// wheel's step back) and is not taken as a tap.

#include "engine/core/Math.h"
#include "engine/scene/PersistentCall.h"
#include "engine/ui/Button.h"

namespace game {

class WheelButton : public engine::Button {
 public:
  // Canvas units the pointer must move down, more than sideways, to swipe.
  float SwipeDistance = 60;
  engine::Signal<> onSwipeDown;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnPointerClick(const engine::PointerEventData& e) override;

 private:
  engine::Vec2 downAt_;
  bool swiped_ = false;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterWheelButtonTypes();

}  // namespace game
