#pragma once
// Breadth-first search over a PlayModel from a chapter's start to a state in
// which the chapter is cleared, exploring every reachable state so that dead
// ends (states from which the clear can no longer be reached) and the rules,
// items, events and text groups no reachable state uses are found too.

#include <string>
#include <vector>

#include "game/tools/solve/ChapterScope.h"
#include "game/tools/solve/PlayModel.h"

namespace game::solve {

struct SolveResult {
  std::string chapter;
  bool solvable = false;
  bool stoppedAtLimit = false;        // more states than the limit: the answers are partial
  std::vector<Step> solution;         // a shortest one: fewest player moves
  size_t statesExplored = 0;
  double milliseconds = 0;
  size_t deadEnds = 0;
  std::vector<Step> intoDeadEnd;      // the shortest way into one, when solvable
  std::vector<std::string> unusedRules;  // the chapter's rules no reachable state runs
  std::vector<std::string> unusedItems;  // items of the chapter's rules no reachable state holds
  std::vector<std::string> unusedEvents;      // the chapter's events no reachable state has done
  std::vector<std::string> unusedTextGroups;  // text groups only the unused rules show
};

SolveResult Solve(const PlayModel& model, const ChapterScope& scope, size_t stateLimit = 1'000'000);

}  // namespace game::solve
