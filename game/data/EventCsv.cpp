/*
 * Keeps the done flags of the events and answers questions about them. Done goes to Progress,
 * which finds the record through GetEvent, sets its flag and has the table saved; the other
 * methods work on the records in memory only.
 */
#include "game/data/EventCsv.h"

#include "game/data/CsvCache.h"
#include "game/data/Progress.h"

namespace game {

const PropertySet& Event::Properties() {
  static const PropertySet properties{
      {"IsDone", &Event::IsDone}, {"IsOpenHint", &Event::IsOpenHint}, {"IsOpenHint2", &Event::IsOpenHint2}};
  return properties;
}

EventCsv::EventCsv() : CsvBase("Event", SavedTable::Progress) {}

EventCsv& EventCsv::GetCsv() { return CsvCache::GetCsv<EventCsv>(); }

EventCsv::Record EventCsv::GetEvent(std::string_view eventId) const { return GetById(eventId); }

bool EventCsv::IsDone(std::string_view eventId) const {
  Record event = GetEvent(eventId);
  return event && event->IsDone;
}

void EventCsv::Done(std::string_view eventId) { Progress::Instance().EventDone(eventId); }

// Progress::ChapterStarted calls this within a batch and then reports the event table as changed,
// which is what gets the cleared flags written.
EventCsv& EventCsv::ResetData() {
  for (const Record& event : All()) event->IsDone = false;
  return *this;
}

bool EventCsv::IsHasData() const {
  return FirstWhere([](const Event& event) { return event.IsDone; }) != nullptr;
}

EventCsv::Record EventCsv::GetNotYetEvent() const {
  Record event = FirstWhere([](const Event& e) { return !e.IsDone; });
  if (!event) throw DataError("Event: every event is done, none is left to solve");
  return event;
}

}  // namespace game
