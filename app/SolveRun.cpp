// `--solve`: the solvability check over the built-in tables of the content.

#include <iostream>

#include "ContentOnly.h"
#include "Runs.h"
#include "engine/core/Log.h"
#include "game/tools/solve/SolveReport.h"

namespace app {

int RunSolve(const Options& options) {
  ContentOnly contentOnly(options.content);
  int code = 1;  // also when no chapter was checked
  try {
    const auto results = game::solve::SolveContent(options.content, *options.solve);
    code = results.empty() ? 1 : 0;
    for (const game::solve::SolveResult& result : results) {
      std::cout << game::solve::FormatReport(result);
      if (!result.solvable) code = 1;
    }
  } catch (const std::exception& e) {
    engine::log::Error(std::string("solve: the content could not be read: ") + e.what());
  }
  return code;
}

}  // namespace app
