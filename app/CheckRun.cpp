#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "Runs.h"
#include "engine/core/ResourceStore.h"
#include "engine/platform/Storage.h"
#include "game/tools/check/ContentCheck.h"

namespace app {

int RunCheck(const Options& options) {
  // An empty data folder of its own, so the tables read are the content's.
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("escape_game-check-" + std::to_string(getpid()));
  fs::create_directories(data);
  engine::Storage::SetFolder(data);
  engine::ResourceStore::SetRoot(options.content / "Resources");
  const int code = game::check::RunContentCheck(options.content, std::cout);
  std::error_code ignored;
  fs::remove_all(data, ignored);
  return code;
}

}  // namespace app
