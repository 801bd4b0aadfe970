#pragma once
// The EventData rules arranged for EventChecker, so that a check tests only
// the rows that can fit its action, in table order. Each check reads the rows
// of one group, by a key:
//   Tap:      "Tap", "UseItem", "PossesionItems" by each name in EventNames
//   ItemTap:  "TapItem" by its Param2; "UseItemOneWay" by the first id of
//             Param2; "UseItemTwoWay" by both ids, and under every key when
//             Param2 holds fewer than two (testing it is then an error)
//   Riddle, Original: by each name in EventNames
// and besides: the first row of each event, and the "DetectEvent" rows whose
// Conditions are set. Conditions are parsed once, here.
//
// Built on first use and again whenever the EventData table's record list has
// changed (a new table, Add, a deletion); the rows' fields are read as they
// were when it was built.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/EventDataCsv.h"
#include "game/events/ParsedCondition.h"

namespace game {

class RuleIndex {
 public:
  struct Entry {
    const EventData* row;  // a row of the table the index was built from
    ParsedCondition conditions;
  };

  enum class Group { Tap, ItemTap, Riddle, Original, Count };

  RuleIndex(const RuleIndex&) = delete;
  RuleIndex& operator=(const RuleIndex&) = delete;

  // The index of the current EventData table.
  static const RuleIndex& Current();

  // Visits the group's entries that may fit `key`, in table order, until
  // `visit` returns true; returns that entry's row, nullptr when none did.
  template <class Visit>
  std::shared_ptr<EventData> FirstOf(Group group, std::string_view key, Visit&& visit) const;

  // The first row whose EventId is `eventId`, or nullptr.
  std::shared_ptr<EventData> FirstOfEvent(std::string_view eventId) const;

  // The first "DetectEvent" row whose Conditions are set for which `visit`
  // returns true, or nullptr.
  template <class Visit>
  std::shared_ptr<EventData> FirstDetect(Visit&& visit) const;

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Positions = std::vector<std::uint32_t>;
  using ByKey = std::unordered_map<std::string, Positions, KeyHash, std::equal_to<>>;

  struct KeyedRows {
    ByKey byKey;
    Positions everywhere;  // rows tested for every key
  };

  explicit RuleIndex(const EventDataCsv& table);
  void AddRow(std::uint32_t position);
  // Adds the row's position under the key once.
  static void AddUnder(ByKey& byKey, std::string_view key, std::uint32_t position);

  std::shared_ptr<EventData> RowAt(std::uint32_t position) const { return table_.All()[position]; }

  // Used only while revision_ is the table's: Current() asks the cache for
  // the table, and so replaces an index whose table has gone, first.
  const EventDataCsv& table_;
  std::uint64_t revision_;
  std::vector<Entry> entries_;
  KeyedRows groups_[static_cast<int>(Group::Count)];
  std::unordered_map<std::string, std::uint32_t, KeyHash, std::equal_to<>> firstOfEvent_;
  Positions detects_;
};

template <class Visit>
std::shared_ptr<EventData> RuleIndex::FirstOf(Group group, std::string_view key, Visit&& visit) const {
  static const Positions none;
  const KeyedRows& rows = groups_[static_cast<int>(group)];
  auto found = rows.byKey.find(key);
  const Positions& keyed = found == rows.byKey.end() ? none : found->second;
  const Positions& everywhere = rows.everywhere;
  // Both lists are in table order: walk them as one.
  size_t k = 0, e = 0;
  while (k < keyed.size() || e < everywhere.size()) {
    bool takeKeyed = e == everywhere.size() || (k < keyed.size() && keyed[k] < everywhere[e]);
    std::uint32_t position = takeKeyed ? keyed[k++] : everywhere[e++];
    if (visit(entries_[position])) return RowAt(position);
  }
  return nullptr;
}

template <class Visit>
std::shared_ptr<EventData> RuleIndex::FirstDetect(Visit&& visit) const {
  for (std::uint32_t position : detects_)
    if (visit(entries_[position])) return RowAt(position);
  return nullptr;
}

}  // namespace game
