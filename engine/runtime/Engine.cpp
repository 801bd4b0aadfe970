#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Port.h"
#include "engine/platform/ResourceStore.h"
#include "engine/scene/Template.h"

namespace engine {

Engine::Engine(std::filesystem::path contentFolder)
    : Engine(std::move(contentFolder), nullptr) {}

Engine::Engine(std::filesystem::path contentFolder, std::shared_ptr<const platform::ContentFiles> files)
    : content_(std::move(contentFolder)),
      files_(files ? std::move(files) : platform::SystemPort().Content(content_)),
      scenes_(std::make_unique<SceneManager>(world_, files_, "Scenes")) {
  platform::ContentFiles::SetCurrent(files_);
  ResourceStore::Use({files_, "Resources"});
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
  platform::SystemPort().RunFrames(TargetFrameRate(), [this](double now) {
    if (!quit_) Tick(now);
    return !quit_;
  });
}

void Engine::Tick(double nowSeconds) {
  if (paused_) {
    WhilePausedOfSystems();
    lastTick_.reset();
    return;
  }
  const double frame = 1.0 / std::max(1, TargetFrameRate());
  const double elapsed = lastTick_ ? nowSeconds - *lastTick_ : frame;
  lastTick_ = nowSeconds;
  // Long stalls (a window drag, a breakpoint) do not turn into one huge step.
  Step(static_cast<float>(std::clamp(elapsed, 0.0, 0.1)));
}

void Engine::OnAppEvent(AppEvent event) {
  if (event == AppEvent::Background && paused_) return;
  if (event == AppEvent::Foreground && !paused_) return;
  if (event == AppEvent::Background) log::Info("to the background: frames and sound pause");
  if (event == AppEvent::Foreground) log::Info("back from the background");
  if (event == AppEvent::LowMemory) {
    log::Warning("the system is low on memory: cached templates are dropped");
    TemplateLibrary::Clear();
  }
  if (event != AppEvent::LowMemory) paused_ = event == AppEvent::Background;
  SystemHost::OnAppEvent(event);
}

}  // namespace engine
