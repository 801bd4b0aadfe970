#pragma once
// The drawing every benchmark measures against: offscreen, at the full
// 1080 x 1920 reference canvas.

#include "engine/platform/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/uirender/RenderSystem.h"

namespace bench {

inline engine::RenderSystem* AddOffscreenRender(engine::Engine& engine) {
  engine::platform::DisplayOptions options;
  options.offscreen = true;
  options.width = 1080;
  options.height = 1920;
  return engine.AddSystem<engine::RenderSystem>(options);
}

}  // namespace bench
