#pragma once
// The one place that puts the engine together with its systems, in frame
// order: input, addressable assets, audio, drawing. The window run of the
// app and the headless test driver differ only in the setup they pass.
//
//   auto engine = engine::AssembleEngine({.content = folder, .display = engine::platform::DisplayOptions{}});

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/uirender/RenderSystem.h"

namespace engine {

struct EngineSetup {
  std::filesystem::path content;
  // The window's events; false: only events injected by code (tests, scripts).
  bool windowEvents = true;
  AudioSystem::Output audio = AudioSystem::Output::Automatic;
  // Nothing is drawn without a display. Its size is also the screen's.
  std::optional<platform::DisplayOptions> display;
};

struct AssembledEngine {
  std::unique_ptr<Engine> engine;
  InputSystem* input = nullptr;
  AudioSystem* audio = nullptr;
  RenderSystem* render = nullptr;  // nullptr without a display
};

AssembledEngine AssembleEngine(const EngineSetup& setup);

}  // namespace engine
