#pragma once
// A value riddle of turned objects: value v turns element i's object by
// RotateAngle x v degrees about the screen axis (counter-clockwise positive),
// negated when RotateLeft. There are 360 / RotateAngle positions (truncated):
// a tap steps the element and wraps to 0, an area with Key "down" steps it
// back and wraps to the last position. A RotateAngle that is not a
// positive finite number is logged and gives one position, shown unturned.
// A disabled component ignores taps.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/scene_events/riddles/EventMatchValues.h"

namespace game {

class EventRiddleRotateValue : public EventMatchValues {
 public:
  std::vector<engine::Ref<engine::GameObject>> RotateObjects;
  float RotateAngle = 45;
  bool RotateLeft = true;

  void OnTouchWithObject(EventInterface& obj) override;

 protected:
  void SyncObjectState() override;
  void CheckContent(engine::ContentReport& report) const override;

 private:
  bool HasValidAngle() const;
  std::int32_t PositionCount() const;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventRiddleRotateValueTypes();

}  // namespace game
