/*
 * Simulates play over the event rules without running the game. The constructor gives every event
 * and item id in the rules a dense index, and the vectors of a PlayState are laid out by those
 * indices, so a state is only meaningful to the model that made it. Start builds the first state;
 * Next tries the possible moves, finds the rule each would run, applies it to a copy of the state
 * and lets detect rules follow. After construction the model is not changed.
 */
#include "game/tools/solve/PlayModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/ItemDataCsv.h"
#include "game/data/TextSplit.h"
#include "game/events/EventCheckerIndex.h"

namespace game::solve {
namespace {

using Group = RuleIndex::Group;
// The largest size_t, which can never be a real position in the name lists. Test for it before
// indexing a state.
constexpr size_t kNone = static_cast<size_t>(-1);
// Detect rules fired one after another from one move, at most.
constexpr int kMaxDetectChain = 1000;

// The callback stops the walk at a match and ForEachPiece then returns false, hence the negation.
// Whole pieces are compared, so "Door" is not found in "Door2 Hall".
bool NamesInclude(std::string_view names, std::string_view name) {
  return !ForEachPiece(names, ' ', [name](std::string_view candidate) { return candidate != name; });
}

bool IsItemPairTrigger(const std::string& trigger) { return trigger == "UseItemOneWay" || trigger == "UseItemTwoWay"; }

// Original and GameClear are absent because Apply deals with them before asking.
bool Completes(const std::string& result) {
  return result == "None" || result == "GetItem" || result == "ShowText" || result == "BackView" ||
         result == "ChapterClear";
}

}  // namespace

PlayModel::PlayModel(std::vector<std::string> viewAreas, std::map<std::string, std::vector<std::string>> itemAreas,
                     std::vector<std::string> riddles)
    : viewAreas_(std::move(viewAreas)), itemAreas_(std::move(itemAreas)), riddles_(std::move(riddles)) {
  // All ids have to be registered here, since Start sizes the state vectors from these lists and
  // no index may appear later.
  for (const auto& row : EventDataCsv::GetCsv().All()) {
    AddEvent(row->EventId);
    for (const std::string* condition : {&row->Conditions, &row->DeleteConditions})
      ForEachPiece(*condition, ' ', [this](std::string_view term) {
        std::string id(term);
        // A negated term shares the index of its event: "!e1001" and "e1001" are both registered
        // as "e1001".
        std::erase(id, '!');
        AddEvent(id);
        return true;
      });
    if (row->Result == "GetItem") {
      AddItem(row->Param1);
      // Only logged. The item keeps its index, but Apply makes the same lookup and refuses the
      // rule, so the item is never gained through it.
      if (!ItemDataCsv::GetCsv().GetById(row->Param1))
        engine::log::Error("solve: EventData " + row->Id() + ": GetItem of \"" + row->Param1 +
                           "\", which ItemData does not have; the rule never completes");
    }
    // Param2 is read as item ids only for these triggers. In the callback, the comma expression
    // calls AddItem and then yields true to continue.
    if (row->Trigger == "UseItem" || row->Trigger == "PossesionItems" || row->Trigger == "TapItem" ||
        IsItemPairTrigger(row->Trigger))
      ForEachPiece(row->Param2, ' ', [this](std::string_view id) { return AddItem(id), true; });
    ForEachPiece(row->DeleteItems, ' ', [this](std::string_view id) { return AddItem(id), true; });
    if (IsItemPairTrigger(row->Trigger) && SplitToStrings(row->Param2, ' ').size() < 2)
      engine::log::Error("solve: EventData " + row->Id() + ": a " + row->Trigger +
                         " rule needs two item ids in Param2, not \"" + row->Param2 + "\"; it never fits");
  }
}

// The index is the list's size before the push, so the map's value and the position in eventNames_
// agree: the first id gets 0, the next 1. Empty and repeated ids are ignored, which keeps indices
// stable.
void PlayModel::AddEvent(std::string_view eventId) {
  if (eventId.empty() || events_.count(std::string(eventId))) return;
  events_.emplace(std::string(eventId), eventNames_.size());
  eventNames_.emplace_back(eventId);
}

// Numbers items the same way as AddEvent, in a separate index range that also starts at 0.
void PlayModel::AddItem(std::string_view itemId) {
  if (itemId.empty() || items_.count(std::string(itemId))) return;
  items_.emplace(std::string(itemId), itemNames_.size());
  itemNames_.emplace_back(itemId);
}

size_t PlayModel::EventIndex(std::string_view eventId) const {
  auto found = events_.find(std::string(eventId));
  return found == events_.end() ? kNone : found->second;
}

size_t PlayModel::ItemIndex(std::string_view itemId) const {
  auto found = items_.find(std::string(itemId));
  return found == items_.end() ? kNone : found->second;
}

// An id that no rule mentions counts as not done.
bool PlayModel::IsDone(const PlayState& state, std::string_view eventId) const {
  const size_t index = EventIndex(eventId);
  return index != kNone && state.done[index];
}

bool PlayModel::Holds(const PlayState& state, std::string_view itemId, int count) const {
  const size_t index = ItemIndex(itemId);
  return index != kNone && state.held[index] >= count;
}

// Once an event is done, every rule with that EventId is out of play. A rule with an empty EventId
// has no index, so it can be found again and again.
bool PlayModel::IsConsidered(const PlayState& state, const EventData& row, const ParsedCondition& conditions) const {
  return !IsDone(state, row.EventId) &&
         conditions.HoldsWhen([&](std::string_view eventId) { return IsDone(state, eventId); });
}

// Lists an id once however many are held, in index order, which makes the order of moves in Next
// repeatable.
std::vector<std::string> PlayModel::Held(const PlayState& state) const {
  std::vector<std::string> held;
  for (size_t i = 0; i < state.held.size(); ++i)
    if (state.held[i] > 0) held.push_back(itemNames_[i]);
  return held;
}

std::vector<std::string> PlayModel::Done(const PlayState& state) const {
  std::vector<std::string> done;
  for (size_t i = 0; i < state.done.size(); ++i)
    if (state.done[i]) done.push_back(eventNames_[i]);
  return done;
}

const EventData* PlayModel::FindTap(const PlayState& state, std::string_view area, std::string_view selected) const {
  return RuleIndex::Current()
      .FirstOf(Group::Tap, area,
               [&](const RuleIndex::Entry& entry) {
                 const EventData& row = *entry.row;
                 // The area is matched against the rule's own names before its trigger is looked
                 // at.
                 if (!IsConsidered(state, row, entry.conditions) || !NamesInclude(row.EventNames, area)) return false;
                 // A Tap rule ignores the selected item, while UseItem needs exactly that item
                 // selected.
                 if (row.Trigger == "Tap") return true;
                 if (row.Trigger == "UseItem") return row.Param2 == selected;
                 if (row.Trigger != "PossesionItems") return false;
                 // Repeated ids add up, so a Param2 of "key key gem" needs two keys and one gem
                 // held.
                 std::map<std::string, int> needed;
                 ForEachPiece(row.Param2, ' ', [&](std::string_view id) { return ++needed[std::string(id)], true; });
                 return std::all_of(needed.begin(), needed.end(),
                                    [&](const auto& need) { return Holds(state, need.first, need.second); });
               })
      .get();
}

// With Param2 "knife rope", a one-way rule fits only when knife is tapped with rope selected; a
// two-way rule also fits rope tapped with knife selected. TapItem compares Param2 with the tapped
// item alone.
const EventData* PlayModel::FindTapItem(const PlayState& state, std::string_view target,
                                        std::string_view selected) const {
  return RuleIndex::Current()
      .FirstOf(Group::ItemTap, target,
               [&](const RuleIndex::Entry& entry) {
                 const EventData& row = *entry.row;
                 if (!IsConsidered(state, row, entry.conditions)) return false;
                 if (row.Trigger == "TapItem") return row.Param2 == target;
                 const std::vector<std::string> ids = SplitToStrings(row.Param2, ' ');
                 if (ids.size() < 2) return false;
                 const bool forward = ids[0] == target && ids[1] == selected;
                 if (row.Trigger == "UseItemOneWay") return forward;
                 return forward || (ids[1] == target && ids[0] == selected);
               })
      .get();
}

const EventData* PlayModel::FindRiddle(const PlayState& state, std::string_view riddle) const {
  return RuleIndex::Current()
      .FirstOf(Group::Riddle, riddle,
               [&](const RuleIndex::Entry& entry) {
                 return entry.row->Trigger == "Riddle" && IsConsidered(state, *entry.row, entry.conditions) &&
                        NamesInclude(entry.row->EventNames, riddle);
               })
      .get();
}

// Takes no target or selection: a detect rule is due as soon as its conditions hold and its event
// is not done.
const EventData* PlayModel::FindDetect(const PlayState& state) const {
  return RuleIndex::Current()
      .FirstDetect([&](const RuleIndex::Entry& entry) { return IsConsidered(state, *entry.row, entry.conditions); })
      .get();
}

// Each refusal returns before anything is written, so false means `state` is untouched and callers
// may simply drop the rule.
bool PlayModel::Apply(const EventData& rule, PlayState& state) const {
  if (rule.Result == "GameClear") {
    state.cleared = true;
    return true;
  }
  const size_t event = EventIndex(rule.EventId);
  if (rule.Result == "Original") {
    if (event == kNone) return false;
    state.done[event] = true;
    return true;
  }
  if (!Completes(rule.Result)) return false;
  if (rule.Result == "GetItem") {
    const size_t item = ItemIndex(rule.Param1);
    if (item == kNone || !ItemDataCsv::GetCsv().GetById(rule.Param1)) return false;
    // The count is a byte and stays at 255, since wrapping to 0 would make the item vanish.
    if (state.held[item] < UINT8_MAX) ++state.held[item];
  }
  // Marked before DeleteConditions is tested, so those conditions can depend on this rule's own
  // event.
  if (event != kNone) state.done[event] = true;
  if (rule.Result == "ChapterClear") state.cleared = true;
  if (ParsedCondition(rule.DeleteConditions).HoldsWhen([&](std::string_view id) { return IsDone(state, id); }))
    ForEachPiece(rule.DeleteItems, ' ', [&](std::string_view id) {
      // Each mention removes one: "key key" takes two keys, or just one if only one is held. The
      // test for more than zero stops the unsigned count from wrapping to 255.
      const size_t item = ItemIndex(id);
      if (item != kNone && state.held[item] > 0) --state.held[item];
      return true;
    });
  return true;
}

void PlayModel::RunDetects(PlayState& state, std::vector<Step>& steps) const {
  // The cap is needed because a rule without an EventId never becomes done and could fire forever.
  for (int fired = 0; fired < kMaxDetectChain && !state.cleared; ++fired) {
    // Searched afresh each round, as the last rule may have made an earlier one due or another no
    // longer due. A rule that Apply refuses ends the chain, because the unchanged state would only
    // find it again.
    const EventData* rule = FindDetect(state);
    if (!rule || !Apply(*rule, state)) return;
    steps.push_back({{Move::Kind::Detect, "", ""}, rule, {}});
  }
}

// Both vectors must be sized before any event is marked. Done events that no rule mentions have no
// index and are dropped, as they cannot affect a rule.
PlayState PlayModel::Start(const std::vector<std::string>& doneEvents, std::vector<Step>& steps) const {
  PlayState state;
  state.done.assign(eventNames_.size(), false);
  state.held.assign(itemNames_.size(), 0);
  for (const std::string& id : doneEvents)
    if (size_t index = EventIndex(id); index != kNone) state.done[index] = true;
  RunDetects(state, steps);
  return state;
}

std::vector<Transition> PlayModel::Next(const PlayState& state) const {
  std::vector<Transition> next;
  std::vector<const EventData*> found;
  const std::vector<std::string> held = Held(state);
  auto tryMove = [&](Move move, const EventData* rule) {
    // A rule already found from this state is not tried again, even if Apply refused it. If areas
    // A and B both lead to the same rule, only the tap on A is kept.
    if (!rule || std::find(found.begin(), found.end(), rule) != found.end()) return;
    found.push_back(rule);
    // Works on a copy of the state, so moves do not influence each other. `held` is what the
    // player had before the move, not after it.
    Transition transition{{{std::move(move), rule, held}}, state};
    if (!Apply(*rule, transition.to)) return;
    RunDetects(transition.to, transition.steps);
    next.push_back(std::move(transition));
  };
  // The empty selection comes first, so a rule that needs no item is recorded as a plain tap and
  // not as a tap with some item.
  std::vector<std::string> selections{""};
  selections.insert(selections.end(), held.begin(), held.end());
  auto tapAreas = [&](const std::vector<std::string>& areas) {
    for (const std::string& area : areas)
      for (const std::string& selected : selections)
        tryMove({Move::Kind::Tap, area, selected}, FindTap(state, area, selected));
  };
  tapAreas(viewAreas_);
  // Close-up areas can be tapped only while their item is held, and they go through the same rule
  // search as view areas.
  for (const std::string& item : held)
    if (auto areas = itemAreas_.find(item); areas != itemAreas_.end()) tapAreas(areas->second);
  // Using an item on itself takes two of it, one to tap and one to select; with a single one that
  // pairing is skipped.
  for (const std::string& target : held)
    for (const std::string& selected : selections)
      if (selected != target || Holds(state, target, 2))
        tryMove({Move::Kind::TapItem, target, selected}, FindTapItem(state, target, selected));
  for (const std::string& riddle : riddles_) tryMove({Move::Kind::Riddle, riddle, ""}, FindRiddle(state, riddle));
  return next;
}

}  // namespace game::solve
