#include "game/events/EventChecker.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "game/data/DataError.h"
#include "game/data/TextSplit.h"
#include "game/events/EventController.h"
#include "game/events/EventLinks.h"

namespace game {
namespace {

using Rule = EventChecker::Rule;

// A trigger that a check handles, and the test its considered rows must pass.
struct TriggerTest {
  std::string_view trigger;
  std::function<bool(const EventData&)> fits;
};

bool IsConsidered(const EventData& row) {
  return !EventController::IsDone(row.EventId) && EventController::CheckCondition(row.Conditions);
}

Rule FirstFitting(std::initializer_list<TriggerTest> tests) {
  for (const Rule& row : EventDataCsv::GetCsv().All()) {
    for (const TriggerTest& test : tests) {
      if (row->Trigger != test.trigger) continue;
      if (IsConsidered(*row) && test.fits(*row)) return row;
      break;
    }
  }
  return nullptr;
}

template <class Predicate>
Rule FirstRow(Predicate&& predicate) {
  for (const Rule& row : EventDataCsv::GetCsv().All())
    if (predicate(*row)) return row;
  return nullptr;
}

bool NamesInclude(std::string_view names, std::string_view name) {
  return !ForEachPiece(names, ' ', [name](std::string_view candidate) { return candidate != name; });
}

bool HoldsAll(std::string_view itemIds) {
  const auto& holds = EventLinks::Current().IsPossessionItems;
  return holds && holds(SplitToStrings(itemIds, ' '));
}

// The item ids of a one- or two-way rule's Param2, read one by one so that a
// missing second id is an error only when the test gets to it.
class ItemPair {
 public:
  explicit ItemPair(const EventData& row) : row_(row) { SplitInto(row.Param2, ' ', ids_); }

  std::string_view operator[](size_t index) const {
    if (index >= ids_.size())
      throw DataError("EventData " + row_.Id() + ": a " + row_.Trigger + " rule needs two item ids in Param2, not \"" +
                      row_.Param2 + "\"");
    return ids_[index];
  }

 private:
  const EventData& row_;
  std::vector<std::string_view> ids_;
};

}  // namespace

Rule EventChecker::CheckTapEvent(std::string_view eventObjectName, std::string_view selectedItemId) {
  auto names = [eventObjectName](const EventData& row) { return NamesInclude(row.EventNames, eventObjectName); };
  return FirstFitting({
      {"Tap", names},
      {"UseItem", [&](const EventData& row) { return names(row) && row.Param2 == selectedItemId; }},
      {"PossesionItems", [&](const EventData& row) { return names(row) && HoldsAll(row.Param2); }},
  });
}

Rule EventChecker::CheckTapItemEvent(std::string_view targetItemId, std::string_view selectedItemId) {
  return FirstFitting({
      {"TapItem", [&](const EventData& row) { return row.Param2 == targetItemId; }},
      {"UseItemOneWay",
       [&](const EventData& row) {
         ItemPair ids(row);
         return ids[0] == targetItemId && ids[1] == selectedItemId;
       }},
      {"UseItemTwoWay",
       [&](const EventData& row) {
         ItemPair ids(row);
         return (ids[0] == targetItemId && ids[1] == selectedItemId) ||
                (ids[1] == targetItemId && ids[0] == selectedItemId);
       }},
  });
}

Rule EventChecker::CheckRiddleEvent(std::string_view riddleName) {
  return FirstFitting({{"Riddle", [&](const EventData& row) { return NamesInclude(row.EventNames, riddleName); }}});
}

Rule EventChecker::CheckOriginalEvent(std::string_view eventName) {
  return FirstFitting({{"Original", [&](const EventData& row) { return NamesInclude(row.EventNames, eventName); }}});
}

Rule EventChecker::CheckEventById(std::string_view eventId) {
  if (EventController::IsDone(eventId)) return nullptr;
  return FirstRow([eventId](const EventData& row) { return row.EventId == eventId; });
}

Rule EventChecker::CheckDetectEvent() {
  return FirstRow([](const EventData& row) {
    return row.Trigger == "DetectEvent" && !EventController::IsDone(row.EventId) && !row.Conditions.empty() &&
           EventController::CheckCondition(row.Conditions);
  });
}

}  // namespace game
