#pragma once
// A touch area whose tap goes to the event rules: after the listeners of the
// area have reacted, the tap is reported to the scene's EventController by
// the name of this area's scene object (the tap target of the rules).

#include <functional>

#include "game/scene_events/EventInterface.h"

namespace game {

class EventObject : public EventInterface {
 public:
  void OnTouch() override;

 protected:
  // Reports the tap to the scene's EventController by this object's name;
  // `hasEvent`, when given, learns whether a rule took it. Without a
  // controller the tap is logged and dropped.
  void ReportTap(const std::function<void(bool)>& hasEvent = {});
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventObjectTypes();

}  // namespace game
