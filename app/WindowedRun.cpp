#include <SDL.h>

#include <exception>
#include <string>

#include "Runs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"

namespace app {
namespace {

// The SDL video subsystem and the game's window, for the life of the run.
class Window {
 public:
  Window() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    window_ = SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(engine::kDefaultWindowSize.x),
                               static_cast<int>(engine::kDefaultWindowSize.y), SDL_WINDOW_RESIZABLE);
    if (!window_) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error(std::string("window not opened: ") + SDL_GetError());
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    engine::Screen::SetSize({static_cast<float>(w), static_cast<float>(h)});
  }
  ~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

 private:
  SDL_Window* window_ = nullptr;
};

}  // namespace

int RunWindowed(const Options& options) {
  try {
    Window window;
    engine::Engine engine{options.content};
    auto* input = engine.AddSystem<engine::InputSystem>();
    input->onKeyDown.Add([&engine](const std::string& key) {
      if (key == "Escape") engine.Quit();
    });
    engine.scenes().LoadScene(options.scene);
    engine.Run();
    return 0;
  } catch (const std::exception& e) {
    engine::log::Error(e.what());
    return 1;
  }
}

}  // namespace app
