// The game executable: a window on the first scene, or a headless scripted
// run (see Options.h and the README's "Script mode"), or the content check.

#include <iostream>

#include "Options.h"
#include "Runs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Storage.h"
#include "engine/runtime/EngineTypes.h"
#include "game/GameTypes.h"
#include "game/scenes/GameManager.h"

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::ParseOptions(argc, argv, DEFAULT_CONTENT_DIR);
  } catch (const app::OptionsError& e) {
    std::cerr << "escape_game: " << e.what() << "\n\n" << app::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << app::Usage();
    return 0;
  }
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  if (options.check) return app::RunCheck(options);
  if (options.solve) return app::RunSolve(options);
  if (options.dataDir) engine::Storage::SetFolder(*options.dataDir);
  if (options.chapter) game::GameManager::SetStartChapter(*options.chapter);
  // Play keeps its clock-based seed unless told; a headless run fixes its own.
  if (options.seed) engine::Random::Seed(*options.seed);
  engine::log::OpenFile(engine::Storage::Instance().Folder().string());
  const int code = options.headless ? app::RunHeadless(options) : app::RunWindowed(options);
  engine::log::CloseFile();
  return code;
}
