#include "engine/scene/SceneManager.h"

#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/World.h"
#include "engine/scene/LoadContext.h"

namespace engine {

SceneManager::SceneManager(World& world, std::filesystem::path scenesFolder)
    : world_(world), folder_(std::move(scenesFolder)) {}

SceneManager::~SceneManager() {
  // A load still on the worker builds objects of this world's kind: let it end first.
  for (auto& l : loads_)
    if (!l->built_) {
      BackgroundWorker::Shared().Drain();
      break;
    }
}

std::filesystem::path SceneManager::PathOf(const std::string& name) const { return folder_ / (name + ".json"); }

bool SceneManager::Exists(const std::string& name) const {
  std::error_code ec;
  return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos &&
         std::filesystem::is_regular_file(PathOf(name), ec) && ResolvesInside(folder_, PathOf(name));
}

void SceneManager::LoadScene(const std::string& name) {
  if (!Exists(name)) throw SceneDataError("scene \"" + name + "\" has no file " + PathOf(name).string());
  ParsedScene scene = SceneData::ParseScene(SceneData::ReadFile(PathOf(name), name + ".json"), name + ".json");
  world_.ScheduleSceneSwap(std::move(scene.roots), [this, name] { active_ = name; });
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!Exists(name)) throw SceneDataError("scene \"" + name + "\" has no file " + PathOf(name).string());
  auto op = std::make_shared<AsyncSceneLoad>();
  op->name_ = name;
  std::filesystem::path path = PathOf(name);
  Preloader preloader = preloader_;
  // On the shared worker, like every other background load, so a lockstep
  // run waits for it with the rest.
  BackgroundWorker::Shared().Run([raw = op, path, name, preloader] {
    try {
      auto json = SceneData::ReadFile(path, name + ".json");
      raw->progress_ = 0.3f;
      raw->scene_ = SceneData::ParseScene(json, name + ".json");
      raw->progress_ = 0.6f;
      if (preloader)
        preloader(raw->scene_.assets, [raw](float p) { raw->progress_ = 0.6f + 0.3f * std::min(1.f, std::max(0.f, p)); });
      // Built before 0.9 is shown, so 0.9 always means "ready to activate".
      raw->built_ = true;
      raw->progress_ = 0.9f;
    } catch (const std::exception& e) {
      raw->error_ = e.what();
      raw->failed_ = true;
      raw->built_ = true;
    }
  });
  loads_.push_back(op);
  return op;
}

void SceneManager::Update() {
  for (auto& op : loads_) {
    if (!op->built_ || op->swapScheduled_) continue;
    if (op->failed_) {
      log::Error("scene load failed: " + op->error_);
      op->swapScheduled_ = true;
      op->done_ = true;
      continue;
    }
    if (!op->allowSceneActivation) continue;
    op->swapScheduled_ = true;
    std::shared_ptr<AsyncSceneLoad> keep = op;
    world_.ScheduleSceneSwap(std::move(op->scene_.roots), [this, keep] {
      active_ = keep->name_;
      keep->progress_ = 1.f;
      keep->done_ = true;
    });
  }
  std::erase_if(loads_, [](const auto& op) { return op->swapScheduled_ && op->done_; });
}

}  // namespace engine
