// `--solve`: the solvability check over the built-in tables of the content,
// and with --solve-script the chapter's solution as a script skeleton.

#include <fstream>
#include <iostream>

#include "ContentOnly.h"
#include "Runs.h"
#include "engine/core/Log.h"
#include "game/tools/solve/SolveReport.h"
#include "game/tools/solve/SolveScript.h"

namespace app {
namespace {

// Writes the skeleton of the one chapter's solution; false when it cannot.
bool WriteSolveScript(const std::filesystem::path& file, const game::solve::SolveResult& result,
                      const game::solve::TouchAreas& areas) {
  if (!result.solvable) {
    engine::log::Error("solve: chapter " + result.chapter + " has no solution, so no script written to " +
                       file.string());
    return false;
  }
  std::ofstream out(file, std::ios::binary);
  out << game::solve::FormatScript(result, areas);
  if (out.flush()) return true;
  engine::log::Error("solve: the script could not be written to " + file.string());
  return false;
}

}  // namespace

int RunSolve(const Options& options) {
  ContentOnly contentOnly(options.content);
  int code = 1;  // also when no chapter was checked
  try {
    std::vector<game::solve::TouchAreas> areas;
    const auto results = game::solve::SolveContent(options.content, *options.solve, &areas);
    code = results.empty() ? 1 : 0;
    for (const game::solve::SolveResult& result : results) {
      std::cout << game::solve::FormatReport(result);
      if (!result.solvable) code = 1;
    }
    if (!options.solveScript.empty() && results.size() == 1 &&
        !WriteSolveScript(options.solveScript, results.front(), areas.front()))
      code = 1;
  } catch (const std::exception& e) {
    engine::log::Error(std::string("solve: the content could not be read: ") + e.what());
  }
  return code;
}

}  // namespace app
