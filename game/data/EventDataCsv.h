#pragma once
// The event rules: which player action, on what, under which condition, has
// which result and completes which event. One event may have several rules.
// Read-only; the event checker walks All() in table order.

#include <string>

#include "game/data/CsvBase.h"

namespace game {

struct EventData : CsvEntity {
  using CsvEntity::CsvEntity;

  std::string EventId;           // the Event this rule completes
  std::string Trigger;           // "Tap", "UseItem", "DetectEvent", ...
  std::string Result;            // "GetItem", "ShowText", "BackView", ...
  std::string Effect;            // "None", "Wait" or "Blackout"; others act as "None"
  std::string EventNames;        // scene object, riddle or event names, space-separated
  std::string Conditions;        // condition expression; empty holds
  std::string Param1;            // the result's parameter (item id, text group)
  std::string Param2;            // the trigger's parameter (item ids)
  std::string Param3;            // the effect's parameter (seconds to wait)
  std::string DeleteItems;       // item ids removed after the rule has run
  std::string DeleteConditions;  // condition for DeleteItems; empty holds
  bool Sound = false;
  std::string SoundKey;

  static const PropertySet& Properties();
};

class EventDataCsv : public CsvBase<EventData> {
 public:
  static EventDataCsv& GetCsv();

 private:
  friend class CsvCache;
  EventDataCsv();
};

}  // namespace game
