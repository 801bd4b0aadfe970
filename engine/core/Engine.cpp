#include "engine/core/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/ResourceStore.h"

namespace engine {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine(std::filesystem::path contentFolder)
    : content_(std::move(contentFolder)), scenes_(std::make_unique<SceneManager>(world_, content_ / "Scenes")) {
  if (gEngine) throw std::logic_error("only one Engine may exist at a time");
  gEngine = this;
  ResourceStore::SetRoot(content_ / "Resources");
}

Engine::~Engine() {
  // Game objects go first: their components may still use the systems.
  world_.Routines().Clear();
  while (!world_.Roots().empty()) {
    for (auto& root : world_.Roots()) world_.Destroy(root.get());
    world_.EndFrame();
  }
  while (!systems_.empty()) systems_.pop_back();
  gEngine = nullptr;
}

Engine* Engine::Current() { return gEngine; }

void Engine::Step(float deltaTime) {
  world_.BeginFrame(deltaTime);
  scenes_->Update();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame(*this);
  world_.RunUpdates();
  world_.RunRoutines();
  world_.RunLateUpdates();
  world_.EndFrame();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame(*this);
}

void Engine::Run() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!quit_) {
    const double frameSeconds = 1.0 / std::max(1, targetFrameRate_);
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = (now - last) / frequency;
    if (elapsed < frameSeconds) {
      // Sleep rather than spin, so that a still screen costs next to no
      // CPU; a frame may start up to a millisecond late.
      double remainingMs = (frameSeconds - elapsed) * 1000.0;
      SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>(remainingMs)));
      continue;
    }
    last = now;
    // Long stalls (a window drag, a breakpoint) do not turn into one huge step.
    Step(static_cast<float>(std::min(elapsed, 0.1)));
  }
}

}  // namespace engine
