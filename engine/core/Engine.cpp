#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/ResourceStore.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine(std::filesystem::path contentFolder)
    : content_(std::move(contentFolder)), scenes_(std::make_unique<SceneManager>(world_, content_ / "Scenes")) {
  if (gEngine) throw std::logic_error("only one Engine may exist at a time");
  gEngine = this;
  ResourceStore::SetRoot(content_ / "Resources");
  TemplateLibrary::Clear();  // templates belong to the content folder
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
  BackgroundWorker::Shared().AwaitFrame();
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
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto next = last;
  while (!quit_) {
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(1, targetFrameRate_)));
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
