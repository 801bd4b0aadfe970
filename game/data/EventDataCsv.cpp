/*
 * Ties the columns of the event rule table to the members of EventData and names the table for
 * CsvBase.
 */
#include "game/data/EventDataCsv.h"

#include "game/data/CsvCache.h"

namespace game {

const PropertySet& EventData::Properties() {
  // Built once, at the first call. The strings are the column names in the table text and are
  // matched exactly, so a column renamed there must be renamed here too.
  static const PropertySet properties{
      {"EventId", &EventData::EventId},
      {"Trigger", &EventData::Trigger},
      {"Result", &EventData::Result},
      {"Effect", &EventData::Effect},
      {"EventNames", &EventData::EventNames},
      {"Conditions", &EventData::Conditions},
      {"Param1", &EventData::Param1},
      {"Param2", &EventData::Param2},
      {"Param3", &EventData::Param3},
      {"DeleteItems", &EventData::DeleteItems},
      {"DeleteConditions", &EventData::DeleteConditions},
      {"Sound", &EventData::Sound},
      {"SoundKey", &EventData::SoundKey},
  };
  return properties;
}

EventDataCsv::EventDataCsv() : CsvBase("EventData") {}

EventDataCsv& EventDataCsv::GetCsv() { return CsvCache::GetCsv<EventDataCsv>(); }

}  // namespace game
