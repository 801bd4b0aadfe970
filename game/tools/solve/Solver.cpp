/*
 * Searches the states of one chapter breadth first and gathers from that single pass the solution,
 * the dead ends and the unused content. Solve expands nodes in the order they were found, and its
 * visit lambda records each state once along with its parent, the rules run and the reverse edges.
 * Parents give the shortest paths through PathTo, and reverse edges let a walk back from the
 * cleared states find the dead ends. The unused lists are what the chapter names minus what the
 * search met.
 */
#include "game/tools/solve/Solver.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <set>
#include <unordered_map>

#include "game/data/TextSplit.h"

namespace game::solve {
namespace {

// Nodes refer to their parent by index because the vector holding them reallocates as it grows.
// One transition can bring several steps, such as a tap and the rules that then run on their own.
struct Node {
  PlayState state;
  size_t parent;
  std::vector<Step> stepsIn;  // from the parent
};

constexpr size_t kNoParent = static_cast<size_t>(-1);

// Follows parents back to the start, then joins the steps in reverse order: a chain of 5, 2, 0
// yields the steps of node 0, then 2, then 5. Steps made by the start itself are included.
std::vector<Step> PathTo(const std::vector<Node>& nodes, size_t index) {
  std::vector<size_t> chain;
  for (size_t at = index; at != kNoParent; at = nodes[at].parent) chain.push_back(at);
  std::vector<Step> steps;
  for (auto at = chain.rbegin(); at != chain.rend(); ++at)
    steps.insert(steps.end(), nodes[*at].stepsIn.begin(), nodes[*at].stepsIn.end());
  return steps;
}

bool InChapter(const ChapterScope& scope, const std::string& eventId) {
  return std::find(scope.events.begin(), scope.events.end(), eventId) != scope.events.end();
}

// The item ids the chapter's own rules name.
std::set<std::string> ChapterItems(const ChapterScope& scope, const PlayModel& model) {
  std::set<std::string> items;
  auto add = [&](std::string_view ids) {
    ForEachPiece(ids, ' ', [&](std::string_view id) {
      // Pieces that are not known item ids are dropped, so these columns may hold other words too.
      const auto& known = model.ItemIds();
      if (std::find(known.begin(), known.end(), id) != known.end()) items.emplace(id);
      return true;
    });
  };
  for (const auto& row : EventDataCsv::GetCsv().All()) {
    if (!InChapter(scope, row->EventId)) continue;
    if (row->Result == "GetItem") add(row->Param1);
    add(row->Param2);
    add(row->DeleteItems);
  }
  return items;
}

// The text groups the chapter's ShowText rules name that no used rule shows.
std::vector<std::string> UnusedTextGroups(const ChapterScope& scope, const std::set<const EventData*>& usedRules) {
  // Several rules may name the same group, and one used rule is enough to count it as shown. Hence
  // two sets, compared only after all rows are read.
  std::set<std::string> named, shown;
  for (const auto& row : EventDataCsv::GetCsv().All()) {
    if (!InChapter(scope, row->EventId) || row->Result != "ShowText") continue;
    ForEachPiece(row->Param1, ' ', [&](std::string_view group) {
      if (group.empty()) return true;
      named.emplace(group);
      if (usedRules.count(row.get())) shown.emplace(group);
      return true;
    });
  }
  std::vector<std::string> unused;
  for (const std::string& group : named)
    if (!shown.count(group)) unused.push_back(group);
  return unused;
}

}  // namespace

SolveResult Solve(const PlayModel& model, const ChapterScope& scope, size_t stateLimit) {
  const auto began = std::chrono::steady_clock::now();
  SolveResult result;
  result.chapter = scope.number;

  std::vector<Node> nodes;
  std::unordered_map<std::string, size_t> seen;
  std::vector<std::vector<size_t>> cameFrom;  // reverse edges
  std::set<const EventData*> usedRules;
  std::set<std::string> heldItems, doneEvents;
  size_t firstClear = kNoParent;

  auto visit = [&](PlayState state, size_t parent, std::vector<Step> steps) {
    // Rules are noted even when the state is already known, since another transition may reach it
    // through different rules.
    for (const Step& step : steps) usedRules.insert(step.rule);
    // nodes.size() is the index the state gets if it is new. The key is taken before the state is
    // moved into its node.
    auto [at, added] = seen.emplace(state.Key(), nodes.size());
    if (added) {
      for (const std::string& item : model.Held(state)) heldItems.insert(item);
      for (const std::string& event : model.Done(state)) doneEvents.insert(event);
      // States are found in order of distance from the start, so the first cleared one has the
      // shortest path.
      if (state.cleared && firstClear == kNoParent) firstClear = nodes.size();
      nodes.push_back({std::move(state), parent, std::move(steps)});
      cameFrom.emplace_back();
    }
    // The edge is kept for known states too; without it, a state whose only way to the clear joins
    // an older path would be counted as a dead end.
    if (parent != kNoParent) cameFrom[at->second].push_back(parent);
  };

  std::vector<Step> startSteps;
  PlayState start = model.Start(scope.earlierEvents, startSteps);
  visit(std::move(start), kNoParent, std::move(startSteps));
  // nodes doubles as the search queue and grows inside this loop, so it is walked by index.
  for (size_t next = 0; next < nodes.size(); ++next) {
    if (nodes[next].state.cleared) continue;
    // Checked before a state is expanded, so the count can pass the limit: with a limit of 10, a
    // ninth state adding three more ends at 12.
    if (nodes.size() >= stateLimit) {
      result.stoppedAtLimit = true;
      break;
    }
    for (Transition& transition : model.Next(nodes[next].state))
      visit(std::move(transition.to), next, std::move(transition.steps));
  }
  result.statesExplored = nodes.size();

  if (firstClear != kNoParent) {
    result.solvable = true;
    result.solution = PathTo(nodes, firstClear);
  }
  // After a stopped search, states that were never expanded would look like dead ends, so none are
  // counted.
  if (result.solvable && !result.stoppedAtLimit) {
    // Walk back from every clear; what is never met cannot reach one.
    std::vector<bool> canClear(nodes.size(), false);
    std::deque<size_t> pending;
    for (size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].state.cleared) canClear[i] = true, pending.push_back(i);
    while (!pending.empty()) {
      const size_t at = pending.front();
      pending.pop_front();
      // States are marked when queued, so each is queued at most once and cycles end.
      for (size_t from : cameFrom[at])
        if (!canClear[from]) canClear[from] = true, pending.push_back(from);
    }
    size_t firstDeadEnd = kNoParent;
    for (size_t i = 0; i < nodes.size(); ++i)
      if (!canClear[i]) {
        ++result.deadEnds;
        // Index order is search order, so the first dead end is also one of the nearest.
        if (firstDeadEnd == kNoParent) firstDeadEnd = i;
      }
    if (firstDeadEnd != kNoParent) result.intoDeadEnd = PathTo(nodes, firstDeadEnd);
  }

  // After a stopped search, these lists also hold what was merely not reached yet.
  for (const auto& row : EventDataCsv::GetCsv().All())
    if (InChapter(scope, row->EventId) && !usedRules.count(row.get())) result.unusedRules.push_back(row->Id());
  for (const std::string& item : ChapterItems(scope, model))
    if (!heldItems.count(item)) result.unusedItems.push_back(item);
  for (const std::string& event : scope.events)
    if (!doneEvents.count(event)) result.unusedEvents.push_back(event);
  result.unusedTextGroups = UnusedTextGroups(scope, usedRules);
  result.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  return result;
}

}  // namespace game::solve
