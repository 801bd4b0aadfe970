/*
 * Loads scenes by name and hands them to the world, which swaps them in. LoadScene parses on the
 * calling thread and schedules the swap at once. LoadSceneAsync parses on the shared worker and
 * leaves the result in an AsyncSceneLoad, whose `built_` flag passes it to Update; Update then
 * schedules the swap when activation is allowed. In both cases the callback given with the swap
 * sets the active scene's name.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/ContentFiles.h"
#include "engine/scene/LoadContext.h"

namespace engine {
namespace {
SceneManager* gCurrent = nullptr;
}

SceneManager::SceneManager(World& world, std::shared_ptr<const platform::ContentFiles> files, std::string folder)
    : world_(world), files_(std::move(files)), folder_(std::move(folder)) {
  // Throwing here leaves `gCurrent` on the first manager, since the destructor of an object whose
  // constructor threw does not run.
  if (gCurrent) throw std::logic_error("only one SceneManager may exist at a time");
  gCurrent = this;
}

SceneManager::~SceneManager() {
  // A load still on the worker builds objects of this world's kind: let it end first.
  for (auto& l : loads_)
    if (!l->built_) {
      // One drain serves the whole list, hence the break.
      BackgroundWorker::Shared().Drain();
      break;
    }
  gCurrent = nullptr;
}

SceneManager* SceneManager::Current() { return gCurrent; }

SceneManager& Scenes() {
  if (!gCurrent) throw std::logic_error("no scene manager is running");
  return *gCurrent;
}

std::string SceneManager::PathOf(const std::string& name) const { return platform::ContentPath(folder_, name + ".json"); }

bool SceneManager::Exists(const std::string& name) const {
  // A scene name is a single file name within the folder, so "a/b" and names containing ".." count
  // as not existing.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return false;
  try {
    return files_->Exists(PathOf(name));
  } catch (const platform::ContentPathError&) {
    return false;
  }
}

namespace {

nlohmann::json ReadSceneFile(const platform::ContentFiles& files, const std::string& path, const std::string& name) {
  auto text = files.Read(path);
  if (!text) throw SceneDataError(name + ".json: cannot be read (" + files.Locate(path) + ")");
  return SceneData::ParseText(*text, name + ".json");
}

}  // namespace

bool SceneManager::AcceptRequest(const std::string& name) {
  auto async = lastAsync_.lock();
  // An asynchronous load blocks others only in the frame that requested it. One requested in frame
  // 10 and still building in frame 11 no longer refuses a new request, unless a swap is pending.
  bool asyncPending = async && !async->swapScheduled_ && lastAsyncFrame_ == world_.Clock().frameCount;
  if (!world_.SceneSwapPending() && !asyncPending) return true;
  log::Error("scene load of \"" + name + "\" refused: another scene load of this frame is pending");
  return false;
}

void SceneManager::LoadScene(const std::string& name) {
  if (!Exists(name)) throw SceneDataError("scene \"" + name + "\" has no file " + files_->Locate(PathOf(name)));
  if (!AcceptRequest(name)) return;
  // Parsing comes before scheduling, so a file with an error throws and leaves the current scene
  // in place.
  ParsedScene scene = SceneData::ParseScene(ReadSceneFile(*files_, PathOf(name), name), name + ".json");
  world_.ScheduleSceneSwap(std::move(scene.roots), [this, name] { active_ = name; });
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!Exists(name)) throw SceneDataError("scene \"" + name + "\" has no file " + files_->Locate(PathOf(name)));
  auto op = std::make_shared<AsyncSceneLoad>();
  op->name_ = name;
  // The refused load is returned already finished and is not put in `loads_`, so Update never
  // handles it.
  if (!AcceptRequest(name)) {
    op->error_ = "refused: another scene load of this frame is pending";
    op->failed_ = true;
    op->built_ = true;
    op->swapScheduled_ = true;
    op->done_ = true;
    return op;
  }
  lastAsync_ = op;
  lastAsyncFrame_ = world_.Clock().frameCount;
  std::string path = PathOf(name);
  // On the shared worker, like every other background load, so a lockstep
  // run waits for it with the rest.
  BackgroundWorker::Shared().Run([raw = op, files = files_, path, name] {
    try {
      auto json = ReadSceneFile(*files, path, name);
      raw->progress_ = 0.3f;
      raw->scene_ = SceneData::ParseScene(json, name + ".json");
      raw->progress_ = 0.6f;
      // Built before 0.9 is shown, so 0.9 always means "ready to activate";
      // 0.9 only replaces 0.6, never the 1 of a swap that came first.
      raw->built_ = true;
      float built = 0.6f;
      raw->progress_.compare_exchange_strong(built, 0.9f);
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
      // The worker only records the error; it is logged here, on the thread that calls Update.
      log::Error("scene load failed: " + op->error_);
      op->swapScheduled_ = true;
      op->done_ = true;
      continue;
    }
    // A swap already pending (a load requested during the last swap) goes first.
    if (!op->allowSceneActivation || world_.SceneSwapPending()) continue;
    op->swapScheduled_ = true;
    // `op` refers to an element of `loads_`, so the callback needs its own shared pointer.
    std::shared_ptr<AsyncSceneLoad> keep = op;
    world_.ScheduleSceneSwap(std::move(op->scene_.roots), [this, keep] {
      active_ = keep->name_;
      keep->progress_ = 1.f;
      // Set after the progress, so a caller that sees IsDone also sees 1.
      keep->done_ = true;
    });
  }
  std::erase_if(loads_, [](const auto& op) { return op->swapScheduled_ && op->done_; });
}

}  // namespace engine
