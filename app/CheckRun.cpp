// `--check`: the content check over the built-in data of the content.

#include <exception>
#include <iostream>

#include "ContentOnly.h"
#include "Runs.h"
#include "engine/core/Log.h"
#include "game/tools/check/ContentCheck.h"

namespace app {

int RunCheck(const Options& options) {
  ContentOnly contentOnly(options.content);
  // What the loaders log comes out as findings; the console would repeat it.
  engine::log::SetConsoleEnabled(false);
  try {
    return game::check::RunContentCheck(options.content, std::cout);
  } catch (const std::exception& e) {
    std::cerr << "escape_game: check: the content could not be read: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace app
