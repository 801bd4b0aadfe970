#include <exception>
#include <string>

#include "Runs.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Log.h"
#include "engine/platform/Dialogs.h"
#include "engine/runtime/EngineAssembly.h"
#include "game/scenes/AdsPreference.h"

namespace app {
namespace {

// The game's name, on the window and on its error box.
constexpr const char* kGameName = "ともしびの鍵";

}  // namespace

int RunWindowed(const Options& options) {
  engine::AssembledEngine assembled;
  try {
    engine::platform::DisplayOptions display;
    display.title = kGameName;
    display.width = static_cast<int>(engine::kDefaultWindowSize.x);
    display.height = static_cast<int>(engine::kDefaultWindowSize.y);
    assembled = engine::AssembleEngine({options.content, true, {}, display});
    engine::Engine& engine = *assembled.engine;
    game::ApplyAdsPreference(options.ads);
    assembled.input->onKeyDown.Add([&engine](const std::string& key) {
      if (key == "Escape") engine.Quit();
    });
    engine.scenes().LoadScene(options.scene);
  } catch (const std::exception& e) {
    // The console may not be seen by someone who started the game from a
    // desktop: the message box tells them too (where there is a display).
    engine::log::Error(e.what());
    engine::platform::ShowErrorMessage(kGameName, std::string("The game cannot start:\n") + e.what());
    return 1;
  }
  // Outside the try: on the web the run hands the frames to the browser and
  // never returns, and the page's frames must not run on a stack that a
  // handler has given back.
  assembled.engine->Run();
  return 0;
}

}  // namespace app
