#include "engine/runtime/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/ResourceStore.h"
#include "engine/scene/Template.h"

namespace engine {

Engine::Engine(std::filesystem::path contentFolder)
    : content_(std::move(contentFolder)), scenes_(std::make_unique<SceneManager>(world_, content_ / "Scenes")) {
  ResourceStore::SetRoot(content_ / "Resources");
  TemplateLibrary::Clear();  // templates belong to the content folder
}

Engine::~Engine() {
  // Queued jobs may use this engine's systems and the resource store of its
  // content folder: they finish before either goes or a next engine
  // replaces the store.
  BackgroundWorker::Shared().Drain();
  // Game objects go first: their components may still use the systems.
  world_.Routines().Clear();
  while (!world_.Roots().empty()) {
    for (auto& root : world_.Roots()) world_.Destroy(root.get());
    world_.EndFrame();
  }
  RemoveSystems();
}

Engine* Engine::Current() { return dynamic_cast<Engine*>(SystemHost::Current()); }

void Engine::Step(float deltaTime) {
  BackgroundWorker::Shared().AwaitFrame();
  world_.BeginFrame(deltaTime);
  scenes_->Update();
  BeginFrameOfSystems();
  world_.RunUpdates();
  world_.RunRoutines();
  world_.RunLateUpdates();
  world_.EndFrame();
  EndFrameOfSystems();
}

void Engine::Run() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto next = last;
  while (!quit_) {
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(1, TargetFrameRate())));
    next += frame;
    auto now = Clock::now();
    if (next < now - frame) next = now;  // fell behind: do not try to catch up
    std::this_thread::sleep_until(next);
    now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    // Long stalls (a window drag, a breakpoint) do not turn into one huge step.
    Step(static_cast<float>(std::min(elapsed, 0.1)));
  }
}

}  // namespace engine
