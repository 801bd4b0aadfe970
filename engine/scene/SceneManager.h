#pragma once
// Scenes by name: "Name" is the file <scenes folder>/Name.json.
// LoadScene reads the file at once and swaps scenes at the end of the frame;
// LoadSceneAsync reads and builds the scene on the shared background worker with real
// progress, holds at 0.9 until activation is allowed, then swaps at the end
// of a frame and reports 1.
//
// One load per frame: a second request in the frame of another that is still
// pending is refused with a logged error, and the first one completes.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ContentFiles.h"
#include "engine/scene/SceneData.h"

namespace engine {

class World;

class AsyncSceneLoad {
 public:
  float Progress() const { return progress_.load(); }
  bool IsDone() const { return done_.load(); }
  bool Failed() const { return failed_.load(); }
  const std::string& SceneName() const { return name_; }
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
  // Throws std::logic_error when another scene manager exists.
  // Scene "Name" is the file `folder`/Name.json of `files`.
  SceneManager(World& world, std::shared_ptr<const platform::ContentFiles> files, std::string folder);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  static SceneManager* Current();

  // Throws SceneDataError when the scene has no file or cannot be read.
  void LoadScene(const std::string& name);
  // Throws SceneDataError when the scene has no file; a refused load is
  // returned failed and done.
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);

  // Called once per frame by the engine: hands finished background loads
  // whose activation is allowed to the world.
  void Update();

  const std::string& ActiveSceneName() const { return active_; }
  // The scene's file in the content.
  std::string PathOf(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  // Logs and returns false when another load of this frame is still pending.
  bool AcceptRequest(const std::string& name);

  World& world_;
  std::shared_ptr<const platform::ContentFiles> files_;
  std::string folder_;
  std::string active_;
  std::vector<std::shared_ptr<AsyncSceneLoad>> loads_;
  // The last accepted asynchronous request and its frame.
  std::weak_ptr<AsyncSceneLoad> lastAsync_;
  std::uint64_t lastAsyncFrame_ = 0;
};

// The running scene manager; throws std::logic_error when there is none.
SceneManager& Scenes();

}  // namespace engine
