/*
 * Builds the engine, adds its systems in the order they run each frame, and returns it with plain
 * pointers to systems the engine owns.
 */
#include "engine/runtime/EngineAssembly.h"

#include "engine/assets/AddressableAssets.h"
#include "engine/canvas/Screen.h"
#include "engine/platform/Events.h"

namespace engine {

AssembledEngine AssembleEngine(const EngineSetup& setup) {
  AssembledEngine out;
  out.engine = std::make_unique<Engine>(setup.content);
  Engine& engine = *out.engine;
  // The requested size holds until the window exists; without a display the screen size is left as
  // it was.
  if (setup.display) Screen::SetSize({static_cast<float>(setup.display->width), static_cast<float>(setup.display->height)});
  // Without window events, input gets an event queue of its own.
  out.input = setup.windowEvents ? engine.AddSystem<InputSystem>()
                                 : engine.AddSystem<InputSystem>(std::make_unique<platform::EventQueue>());
  engine.AddSystem<AddressableAssets>(engine);
  out.audio = engine.AddSystem<AudioSystem>(setup.audio);
  if (setup.display) {
    out.render = engine.AddSystem<RenderSystem>(*setup.display);
    // A window may open at another size than asked (a small screen).
    const platform::IntSize size = out.render->display().WindowSize();
    Screen::SetSize({static_cast<float>(size.width), static_cast<float>(size.height)});
  }
  return out;
}

}  // namespace engine
