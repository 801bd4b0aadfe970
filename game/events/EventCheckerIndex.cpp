/*
 * Builds the lookup tables that let a rule check visit only the rows able to answer it. Current()
 * compares table revisions and rebuilds when they differ; the constructor first stores all rows
 * with their parsed conditions, then files each row's position by its trigger. Positions are filed
 * in ascending order, which the merged walk in FirstOf and the first-match results depend on.
 */
#include "game/events/EventCheckerIndex.h"

#include "game/data/TextSplit.h"

namespace game {

const RuleIndex& RuleIndex::Current() {
  static std::unique_ptr<RuleIndex> index;
  const EventDataCsv& table = EventDataCsv::GetCsv();
  // The revision kept in the old index is compared, never its table reference, which may no longer
  // be valid here. A rebuild invalidates references returned earlier.
  if (!index || index->revision_ != table.Revision()) index.reset(new RuleIndex(table));
  return *index;
}

RuleIndex::RuleIndex(const EventDataCsv& table) : table_(table), revision_(table.Revision()) {
  entries_.reserve(table.All().size());
  firstOfEvent_.reserve(table.All().size());
  for (const auto& row : table.All()) entries_.push_back({row.get(), ParsedCondition(row->Conditions)});
  // A second pass, because AddRow reads its row back from entries_ by position.
  for (std::uint32_t position = 0; position < entries_.size(); ++position) AddRow(position);
}

void RuleIndex::AddUnder(ByKey& byKey, std::string_view key, std::uint32_t position) {
  auto found = byKey.find(key);
  if (found == byKey.end()) found = byKey.emplace(key, Positions()).first;
  Positions& positions = found->second;
  // Positions arrive in ascending order, so looking at the last one is enough to catch repeats:
  // EventNames "door door" in row 4 files 4 under "door" once.
  if (positions.empty() || positions.back() != position) positions.push_back(position);
}

void RuleIndex::AddRow(std::uint32_t position) {
  const Entry& entry = entries_[position];
  const EventData& row = *entry.row;
  // try_emplace leaves an existing id alone, so an event with rows 2 and 7 keeps 2.
  firstOfEvent_.try_emplace(row.EventId, position);

  auto byNames = [&](Group group) {
    ByKey& byKey = groups_[static_cast<int>(group)].byKey;
    ForEachPiece(row.EventNames, ' ', [&](std::string_view name) {
      AddUnder(byKey, name, position);
      return true;
    });
  };
  KeyedRows& itemTaps = groups_[static_cast<int>(Group::ItemTap)];
  auto byItem = [&](std::string_view itemId) { AddUnder(itemTaps.byKey, itemId, position); };

  const std::string& trigger = row.Trigger;
  if (trigger == "Tap" || trigger == "UseItem" || trigger == "PossesionItems") {
    byNames(Group::Tap);
  } else if (trigger == "Riddle") {
    byNames(Group::Riddle);
  } else if (trigger == "Original") {
    byNames(Group::Original);
  } else if (trigger == "TapItem") {
    byItem(row.Param2);
  } else if (trigger == "UseItemOneWay" || trigger == "UseItemTwoWay") {
    std::vector<std::string_view> ids;
    SplitInto(row.Param2, ' ', ids);
    // A two-way test reads the second id for every target, so a short row must be visited under
    // every key to raise its error. A one-way test reads it only after the first id matched, so
    // the first id's key is enough.
    if (ids.size() < 2 && trigger == "UseItemTwoWay") {
      itemTaps.everywhere.push_back(position);
    } else {
      byItem(ids[0]);
      if (trigger == "UseItemTwoWay") byItem(ids[1]);
    }
  } else if (trigger == "DetectEvent" && !entry.conditions.IsEmpty()) {
    detects_.push_back(position);
  }
}

std::shared_ptr<EventData> RuleIndex::FirstOfEvent(std::string_view eventId) const {
  auto found = firstOfEvent_.find(eventId);
  return found == firstOfEvent_.end() ? nullptr : RowAt(found->second);
}

}  // namespace game
