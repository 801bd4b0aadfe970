// `--solve`: the solvability check over the built-in tables of the content.

#include <iostream>
#include <random>

#include "Runs.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/platform/Storage.h"
#include "game/tools/solve/SolveReport.h"

namespace app {

int RunSolve(const Options& options) {
  // An empty data folder, so that no saved table of a player stands in for the content's.
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / ("escape_game_solve-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(empty);
  engine::Storage::SetFolder(empty);
  engine::ResourceStore::SetRoot(options.content / "Resources");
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
  std::error_code ignored;
  std::filesystem::remove_all(empty, ignored);
  return code;
}

}  // namespace app
