/*
 * Runs the solver for the requested chapters and turns each result into readable text.
 * SolveContent joins the stages: scope, touch areas from the first view, play model, search.
 * FormatReport then writes one chapter's result, using StepText for both the solution and the path
 * into a dead end. Problems with the content are logged and do not stop the run.
 */
#include "game/tools/solve/SolveReport.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/data/ItemDataCsv.h"

namespace game::solve {
namespace {

// Builds text such as "tap Door with Key". Detect has no target to describe; StepText handles it
// before calling here.
std::string MoveText(const Move& move) {
  std::string text;
  switch (move.kind) {
    case Move::Kind::Tap: text = "tap " + move.target; break;
    case Move::Kind::TapItem: text = "tap item " + move.target; break;
    case Move::Kind::Riddle: text = "solve riddle " + move.target; break;
    case Move::Kind::Detect: return "";
  }
  if (!move.selected.empty()) text += " with " + move.selected;
  return text;
}

// The comparison adds 1 or 0, so a tap, a detect and another tap count as two moves.
size_t PlayerMoves(const std::vector<Step>& steps) {
  size_t moves = 0;
  for (const Step& step : steps) moves += step.move.kind != Move::Kind::Detect;
  return moves;
}

// The separator goes in front of each name once there is text, so "a" and "b" with "; " give "a;
// b" and an empty list gives "".
std::string Joined(const std::vector<std::string>& names, const char* separator) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : separator) + name;
  return text;
}

}  // namespace

std::string StepText(const Step& step) {
  if (step.move.kind == Move::Kind::Detect) return step.rule->Id() + " on its own";
  return MoveText(step.move) + " -> " + step.rule->Id();
}

std::vector<SolveResult> SolveContent(const std::filesystem::path& content, const std::string& chapter,
                                      std::vector<TouchAreas>* areasOut) {
  std::vector<SolveResult> results;
  const std::vector<ChapterScope> scopes = ReadChapterScopes(content, chapter);
  // With an empty `chapter` this means the Chapter table has no rows. The loop is then skipped and
  // the result is empty.
  if (scopes.empty()) engine::log::Error("solve: chapter \"" + chapter + "\" is not in the Chapter table");
  for (const ChapterScope& scope : scopes) {
    // Logged only; the chapter is still solved and keeps its place in the results.
    if (scope.firstView.empty()) engine::log::Error("solve: chapter " + scope.number + " has no first view");
    std::vector<std::string> itemIds;
    for (const auto& item : ItemDataCsv::GetCsv().All()) itemIds.push_back(item->Id());
    // Asks for the close-up areas of every ItemData item, held or not, since PlayModel decides in
    // each state which of them can be tapped.
    const TouchAreas areas = ReadTouchAreas(content, scope.firstView, itemIds);
    const PlayModel model(areas.viewAreas, areas.itemAreas, areas.riddles);
    results.push_back(Solve(model, scope));
    // Appended once per chapter after its result, so a list that was empty on entry lines up with
    // the returned results by index.
    if (areasOut) areasOut->push_back(areas);
  }
  return results;
}

std::string FormatReport(const SolveResult& result) {
  const std::string head = "chapter " + result.chapter + ": ";
  char timing[64];
  // snprintf never writes past the buffer and always ends the text, so an overlong timing would be
  // cut short.
  std::snprintf(timing, sizeof timing, "%zu states explored (%.1f ms)", result.statesExplored, result.milliseconds);
  std::string text = head;
  if (result.solvable)
    text += "solvable in " + std::to_string(PlayerMoves(result.solution)) + " moves, " + timing + "\n";
  else
    text += std::string("not solvable, ") + timing + "\n";
  if (result.stoppedAtLimit) text += head + "search stopped at the state limit: dead ends and unused rules not known\n";
  // Only the player's moves take a number, so the last one printed equals the count in the
  // "solvable in" line. A tap, a detect and a tap print as 1, "then", 2.
  size_t number = 0;
  for (const Step& step : result.solution) {
    if (step.move.kind == Move::Kind::Detect)
      text += "     then " + StepText(step) + "\n";
    else
      text += "  " + std::to_string(++number) + ". " + StepText(step) + "\n";
  }
  if (result.deadEnds > 0) {
    std::vector<std::string> steps;
    for (const Step& step : result.intoDeadEnd) steps.push_back(StepText(step));
    text += head + std::to_string(result.deadEnds) + " dead ends, the first after: " + Joined(steps, "; ") + "\n";
  }
  // A search cut short cannot prove that a rule is never run, so this list and those after it are
  // printed only when the search was not stopped at its limit.
  if (!result.stoppedAtLimit && !result.unusedRules.empty())
    text += head + "rules no reachable state runs: " + Joined(result.unusedRules, " ") + "\n";
  if (!result.stoppedAtLimit && !result.unusedItems.empty())
    text += head + "items no reachable state holds: " + Joined(result.unusedItems, " ") + "\n";
  if (!result.stoppedAtLimit && !result.unusedEvents.empty())
    text += head + "events no reachable state has done: " + Joined(result.unusedEvents, " ") + "\n";
  if (!result.stoppedAtLimit && !result.unusedTextGroups.empty())
    text += head + "text groups no reachable state shows: " + Joined(result.unusedTextGroups, " ") + "\n";
  return text;
}

}  // namespace game::solve
