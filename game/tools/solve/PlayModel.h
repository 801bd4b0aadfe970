#pragma once
// The game's play reduced to the event rules: from a state, the moves a
// player can make (tap an area with no item or a held item selected, tap a
// held item in its close-up alone or with another selected, solve a riddle)
// and where each leads, with the detect rules that then fire on their own.
//
// Rules are found through RuleIndex, so candidates and their order are the
// game's; conditions are the index's ParsedConditions tested against the
// state, and the trigger tests are EventChecker's, over the held items of the
// state instead of the inventory. Results: GetItem adds Param1; None,
// GetItem, ShowText, BackView and ChapterClear complete, marking the event
// done and then removing DeleteItems when DeleteConditions holds; Original
// counts as its puzzle solved (done, nothing removed); ChapterClear and
// GameClear clear the chapter; any other result changes nothing.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/EventDataCsv.h"
#include "game/events/ParsedCondition.h"
#include "game/tools/solve/PlayState.h"

namespace game::solve {

struct Move {
  enum class Kind { Tap, TapItem, Riddle, Detect };
  Kind kind;
  std::string target;    // area, item or riddle name; empty for Detect
  std::string selected;  // selected item id, or empty
};

// A move and the rule it ran.
struct Step {
  Move move;
  const EventData* rule;
  std::vector<std::string> held;  // the item ids held when a player's move is made; empty for Detect
};

struct Transition {
  std::vector<Step> steps;  // the player's move first, then the detect rules it set off
  PlayState to;
};

class PlayModel {
 public:
  // `viewAreas`: the areas of the reachable views; `itemAreas`: the areas of
  // each item's close-up, tappable while it is held; `riddles`: the riddles
  // of the reachable views, each taken as solvable once its rule is due.
  PlayModel(std::vector<std::string> viewAreas, std::map<std::string, std::vector<std::string>> itemAreas,
            std::vector<std::string> riddles = {});

  // The state with `doneEvents` done and nothing held, after the detect
  // rules that fire on entering; their steps go to `steps`.
  PlayState Start(const std::vector<std::string>& doneEvents, std::vector<Step>& steps) const;

  // Every move from `state` that runs a rule and changes the state, one per
  // rule found (the first move finding it).
  std::vector<Transition> Next(const PlayState& state) const;

  // Every item id the rules name (GetItem, Param2 of item triggers, DeleteItems).
  const std::vector<std::string>& ItemIds() const { return itemNames_; }
  // The item ids held in `state`.
  std::vector<std::string> Held(const PlayState& state) const;
  // The event ids done in `state`.
  std::vector<std::string> Done(const PlayState& state) const;

 private:
  size_t EventIndex(std::string_view eventId) const;
  size_t ItemIndex(std::string_view itemId) const;
  void AddEvent(std::string_view eventId);
  void AddItem(std::string_view itemId);

  bool IsDone(const PlayState& state, std::string_view eventId) const;
  bool Holds(const PlayState& state, std::string_view itemId, int count = 1) const;
  bool IsConsidered(const PlayState& state, const EventData& row, const ParsedCondition& conditions) const;

  const EventData* FindTap(const PlayState& state, std::string_view area, std::string_view selected) const;
  const EventData* FindTapItem(const PlayState& state, std::string_view target, std::string_view selected) const;
  const EventData* FindRiddle(const PlayState& state, std::string_view riddle) const;
  const EventData* FindDetect(const PlayState& state) const;

  // The rule's result applied to `state`; false when it changes nothing.
  bool Apply(const EventData& rule, PlayState& state) const;
  // Fires due detect rules until none is due, adding their steps.
  void RunDetects(PlayState& state, std::vector<Step>& steps) const;

  std::vector<std::string> viewAreas_;
  std::map<std::string, std::vector<std::string>> itemAreas_;
  std::vector<std::string> riddles_;
  std::vector<std::string> eventNames_, itemNames_;
  std::unordered_map<std::string, size_t> events_, items_;
};

}  // namespace game::solve
