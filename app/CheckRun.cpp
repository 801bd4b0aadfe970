// `--check`: the content check over the built-in data of the content.

#include <exception>
#include <iostream>
#include <string>

#include "ContentOnly.h"
#include "Runs.h"
#include "engine/core/Log.h"
#include "game/tools/check/ContentCheck.h"

namespace app {

int RunCheck(const Options& options) {
  ContentOnly contentOnly(options.content);
  try {
    return game::check::RunContentCheck(options.content, std::cout);
  } catch (const std::exception& e) {
    engine::log::Error(std::string("check: the content could not be read: ") + e.what());
    return 1;
  }
}

}  // namespace app
