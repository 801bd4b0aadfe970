#include <exception>
#include <string>

#include "Runs.h"
#include "engine/assets/AddressableAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Dialogs.h"
#include "engine/runtime/Engine.h"
#include "engine/uirender/RenderSystem.h"
#include "game/scenes/AdsPreference.h"

namespace app {
namespace {

// The game's name, on the window and on its error box.
constexpr const char* kGameName = "ともしびの鍵";

}  // namespace

int RunWindowed(const Options& options) {
  try {
    engine::Engine engine{options.content};
    game::ApplyAdsPreference(options.ads);
    auto* input = engine.AddSystem<engine::InputSystem>();
    input->onKeyDown.Add([&engine](const std::string& key) {
      if (key == "Escape") engine.Quit();
    });
    engine.AddSystem<engine::AddressableAssets>(engine);
    engine.AddSystem<engine::AudioSystem>();
    engine::platform::DisplayOptions display;
    display.title = kGameName;
    display.width = static_cast<int>(engine::kDefaultWindowSize.x);
    display.height = static_cast<int>(engine::kDefaultWindowSize.y);
    auto* render = engine.AddSystem<engine::RenderSystem>(display);
    const engine::platform::IntSize size = render->display().WindowSize();
    engine::Screen::SetSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    engine.scenes().LoadScene(options.scene);
    engine.Run();
    return 0;
  } catch (const std::exception& e) {
    // The console may not be seen by someone who started the game from a
    // desktop: the message box tells them too (where there is a display).
    engine::log::Error(e.what());
    engine::platform::ShowErrorMessage(kGameName, std::string("The game cannot start:\n") + e.what());
    return 1;
  }
}

}  // namespace app
