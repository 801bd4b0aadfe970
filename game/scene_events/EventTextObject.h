#pragma once
// A touch area whose tap goes to the event rules like EventObject's, and
// which, when no rule took the tap, says its own text: while
// EventText.Condition holds, the text group EventText.GroupId picks, else the
// literal lines of EventText.TextList. Rooms use it for things that have no
// puzzle of their own, or no more: once a rule's event is done, its rule
// stops matching and the fallback line is shown instead. The area's own
// callbacks are not raised.

#include "game/scene_events/EventObject.h"
#include "game/scene_events/EventTextCondition.h"

namespace game {

class EventTextObject : public EventObject {
 public:
  EventTextCondition EventText;

  void OnTouch() override;

 private:
  void ShowFallbackText();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventTextObjectTypes();

}  // namespace game
