#pragma once
// Scenes by name: "Name" is the file <scenes folder>/Name.json.
// LoadScene reads the file at once and swaps scenes at the end of the frame;
// LoadSceneAsync reads and builds the scene on a worker thread with real
// progress, holds at 0.9 until activation is allowed, then swaps at the end
// of a frame and reports 1.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneData.h"

namespace engine {

class World;

class AsyncSceneLoad {
 public:
  float progress() const { return progress_.load(); }
  bool isDone() const { return done_.load(); }
  bool failed() const { return failed_.load(); }
  const std::string& sceneName() const { return name_; }
  std::atomic<bool> allowSceneActivation{true};

 private:
  friend class SceneManager;
  std::string name_;
  std::atomic<float> progress_{0};
  std::atomic<bool> built_{false};
  std::atomic<bool> done_{false};
  std::atomic<bool> failed_{false};
  bool swapScheduled_ = false;
  ParsedScene scene_;
  std::string error_;
};

class SceneManager {
 public:
  using Preloader = std::function<void(const std::vector<std::string>& assets, const std::function<void(float)>& progress)>;

  SceneManager(World& world, std::filesystem::path scenesFolder);
  ~SceneManager();

  // Throws SceneDataError when the scene has no file or cannot be read.
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);

  // Called once per frame by the engine: hands finished background loads
  // whose activation is allowed to the world.
  void Update();

  const std::string& ActiveSceneName() const { return active_; }
  std::filesystem::path PathOf(const std::string& name) const;
  bool Exists(const std::string& name) const;

  // Optional: warms the asset caches with a scene's assets on the worker
  // thread; reports its own progress from 0 to 1.
  void SetPreloader(Preloader preloader) { preloader_ = std::move(preloader); }

 private:
  World& world_;
  std::filesystem::path folder_;
  std::string active_;
  Preloader preloader_;
  std::vector<std::shared_ptr<AsyncSceneLoad>> loads_;
};

}  // namespace engine
