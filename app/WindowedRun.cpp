#include <SDL.h>

#include <exception>
#include <string>

#include "DebugKeys.h"
#include "Runs.h"
#include "engine/assets/AddressableAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace app {

int RunWindowed(const Options& options) {
  try {
    engine::Engine engine{options.content};
    auto* input = engine.AddSystem<engine::InputSystem>();
    input->onKeyDown.Add([&engine](const std::string& key) {
      if (key == "Escape") engine.Quit();
    });
    BindDebugKeys(*input);
    engine.AddSystem<engine::AddressableAssets>(engine);
    engine.AddSystem<engine::AudioSystem>();
    engine::DisplayOptions display;
    display.title = "Escape";
    display.width = static_cast<int>(engine::kDefaultWindowSize.x);
    display.height = static_cast<int>(engine::kDefaultWindowSize.y);
    auto* render = engine.AddSystem<engine::RenderSystem>(display);
    SDL_Point size = render->display().WindowSize();
    engine::Screen::SetSize({static_cast<float>(size.x), static_cast<float>(size.y)});
    engine.scenes().LoadScene(options.scene);
    engine.Run();
    return 0;
  } catch (const std::exception& e) {
    engine::log::Error(e.what());
    return 1;
  }
}

}  // namespace app
