#pragma once
// The per-scene entry point of the event engine. Scene components report
// player actions here (a tapped object, a tapped item, a solved riddle); the
// controller asks EventChecker for the first rule that fits, hands it to the
// event execution (EventExecutor) and marks the rule's event done
// when the execution reports completion. Marking done saves the Event table,
// tells the onDoneWithId listeners and starts a "DetectEvent" rule that has
// become due, so detect rules chain.
//
// It also evaluates condition expressions: event ids separated by single
// spaces, all required; a term containing "!" requires its event (the term
// without its "!") not done; the empty expression holds. "e1 !e2" holds once
// e1 is done while e2 is not; "e1  e2" (two spaces) never holds.
//
// The first controller to wake in a scene becomes Instance() until it is
// destroyed; another one destroys its own scene object.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "game/data/EventDataCsv.h"
#include "game/events/EventActivityCondition.h"

namespace game {

class EventController : public engine::Component {
 public:
  // The controller of the current scene; nullptr when none is live.
  static EventController* Instance();

  // Called with the event id every time an event is marked done.
  engine::Action<const std::string&> onDoneWithId;
  // Called with the event id when a rule with the result "Original" runs.
  engine::Action<const std::string&> onExecOriginalEvent;

  // Event state, from the Event table: an event is done when its record
  // exists and IsDone is set. The lists: every / no listed event is done
  // (true for an empty list).
  static bool IsDone(std::string_view pointId);
  static bool IsDone(const std::vector<std::string>& pointIds);
  static bool IsUndone(const std::vector<std::string>& pointIds);

  // Marks the event done and saves the Event table; then, when a controller
  // is live, calls its onDoneWithId listeners and CheckDetectEvent. Throws
  // DataError, before anything else happens, for an id not in the table.
  // Takes the id by value: a listener may free the string it came from.
  static void Done(std::string eventId);

  static bool CheckCondition(std::string_view conditionText);
  // The State of the last entry whose Condition holds is Show; `defaultState`
  // when none holds.
  static bool CheckEventActivityConditions(const std::vector<EventActivityCondition>& conditions, bool defaultState);

  // A tap on the scene object named `objectName` with the inventory's
  // current selection. `hasEvent`, when given, learns whether a rule was
  // found (after it has been started).
  void TapEventObject(const std::string& objectName, const std::function<void(bool)>& hasEvent = {});
  // A tap on an item in the item close-up. Without a rule, the scene's
  // TextController shows the item's text group, else its text line (a scene
  // without one logs a warning). Throws DataError when there is no
  // rule and the item is not in the item master.
  void TapItem(const std::string& targetItemId, const std::string& selectedItemId);
  // A riddle answered correctly; logs when no rule answers it.
  void SolveRiddle(const std::string& riddleName);
  // Starts the first due "DetectEvent" rule, if any.
  void CheckDetectEvent();
  // Starts the event's first rule, whatever its trigger and conditions,
  // unless the event is done.
  void ExecEvent(const std::string& eventId);
  // Hands an "Original" result to the onExecOriginalEvent listeners.
  void ExecOriginalEvent(const std::string& eventId);

 protected:
  void Awake() override;

 private:
  // Runs the rule unless it is absent or its event is done; its event is
  // marked done when the execution finishes.
  static void ExecEventData(const std::shared_ptr<EventData>& ed);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventControllerTypes();

}  // namespace game
