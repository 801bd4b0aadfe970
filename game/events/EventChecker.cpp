#include "game/events/EventChecker.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "game/data/DataError.h"
#include "game/data/TextSplit.h"
#include "game/events/EventCheckerIndex.h"
#include "game/events/EventController.h"
#include "game/events/Inventory.h"

namespace game {
namespace {

using Rule = EventChecker::Rule;
using Group = RuleIndex::Group;

// A trigger that a check handles, and the test its considered rows must pass.
struct TriggerTest {
  std::string_view trigger;
  std::function<bool(const EventData&)> fits;
};

bool IsConsidered(const RuleIndex::Entry& entry) {
  return !EventController::IsDone(entry.row->EventId) && entry.conditions.Holds();
}

// The first of the group's rows under `key` that is considered and passes
// its trigger's test. The index holds only the rows of the group's triggers
// whose test can pass (or fail with an error) for this key.
Rule FirstFitting(Group group, std::string_view key, std::initializer_list<TriggerTest> tests) {
  return RuleIndex::Current().FirstOf(group, key, [tests](const RuleIndex::Entry& entry) {
    for (const TriggerTest& test : tests)
      if (entry.row->Trigger == test.trigger) return IsConsidered(entry) && test.fits(*entry.row);
    return false;
  });
}

bool NamesInclude(std::string_view names, std::string_view name) {
  return !ForEachPiece(names, ' ', [name](std::string_view candidate) { return candidate != name; });
}

bool HoldsAll(std::string_view itemIds) {
  const Inventory* inventory = Inventory::Instance();
  return inventory && inventory->IsPossessionItems(SplitToStrings(itemIds, ' '));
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
  return FirstFitting(Group::Tap, eventObjectName, {
      {"Tap", names},
      {"UseItem", [&](const EventData& row) { return names(row) && row.Param2 == selectedItemId; }},
      {"PossesionItems", [&](const EventData& row) { return names(row) && HoldsAll(row.Param2); }},
  });
}

Rule EventChecker::CheckTapItemEvent(std::string_view targetItemId, std::string_view selectedItemId) {
  return FirstFitting(Group::ItemTap, targetItemId, {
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
  return FirstFitting(Group::Riddle, riddleName, {{"Riddle", [&](const EventData& row) { return NamesInclude(row.EventNames, riddleName); }}});
}

Rule EventChecker::CheckOriginalEvent(std::string_view eventName) {
  return FirstFitting(Group::Original, eventName, {{"Original", [&](const EventData& row) { return NamesInclude(row.EventNames, eventName); }}});
}

Rule EventChecker::CheckEventById(std::string_view eventId) {
  if (EventController::IsDone(eventId)) return nullptr;
  return RuleIndex::Current().FirstOfEvent(eventId);
}

Rule EventChecker::CheckDetectEvent() {
  return RuleIndex::Current().FirstDetect(IsConsidered);
}

}  // namespace game
