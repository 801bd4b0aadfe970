#pragma once
// Finds the event rule (EventData row) that answers a player action. Every
// check walks the rows in table order and returns the first that fits, or
// nullptr; row order alone decides between rows of different triggers.
//
// Except for CheckEventById and CheckDetectEvent, a row is considered only
// while its event is not done and its Conditions hold (empty holds); then its
// Trigger must be one the check handles and fit the action. Name and item
// lists in EventNames and Param2 are split at every single space; all
// comparisons are exact.
//
// The rows come from RuleIndex (EventCheckerIndex.h), which hands a check only
// the rows that can fit its action, so a check costs the rows naming its
// object or item, not the whole table; the result is the same.

#include <memory>
#include <string_view>

#include "game/data/EventDataCsv.h"

namespace game {

class EventChecker {
 public:
  using Rule = std::shared_ptr<EventData>;

  // A tap on a scene object, `selectedItemId` "" when no item is selected:
  // "Tap" rows naming the object in EventNames; "UseItem" rows naming it
  // whose Param2 is the selected item; "PossesionItems" rows naming it whose
  // Param2 items are all held.
  static Rule CheckTapEvent(std::string_view eventObjectName, std::string_view selectedItemId);

  // A tap on an item in the item close-up: "TapItem" rows whose Param2 is the
  // target; "UseItemOneWay" rows whose Param2 is "<target> <selected>";
  // "UseItemTwoWay" rows whose Param2 holds both in either order. Throws
  // DataError when a one- or two-way rule tested has fewer than two ids.
  static Rule CheckTapItemEvent(std::string_view targetItemId, std::string_view selectedItemId);

  // A solved riddle: "Riddle" rows naming it in EventNames.
  static Rule CheckRiddleEvent(std::string_view riddleName);

  // "Original" rows naming the event name in EventNames.
  static Rule CheckOriginalEvent(std::string_view eventName);

  // The event's first row, whatever its trigger and conditions; nullptr when
  // the event is done or has no row.
  static Rule CheckEventById(std::string_view eventId);

  // The first "DetectEvent" row whose event is not done and whose Conditions
  // are set and hold: a detect rule always waits for something.
  static Rule CheckDetectEvent();
};

}  // namespace game
