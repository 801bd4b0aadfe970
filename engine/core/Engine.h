#pragma once
// The engine: the world, the scenes and the systems (input, drawing, audio,
// assets) stepped in a fixed order each frame.
//
// Step(dt):  clock + posted work -> scene loads -> systems' BeginFrame (input,
//            asset completions) -> Start/Update -> routines -> LateUpdate ->
//            end of frame (destruction, scene swap) -> systems' EndFrame (drawing).

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Engine;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeginFrame(Engine&) {}
  virtual void EndFrame(Engine&) {}
};

class Engine {
 public:
  // `contentFolder` holds Scenes/ and Resources/.
  explicit Engine(std::filesystem::path contentFolder);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  World& world() { return world_; }
  SceneManager& scenes() { return *scenes_; }
  const std::filesystem::path& ContentFolder() const { return content_; }

  // Systems are stepped in the order they were added and removed in reverse.
  template <class T, class... Args>
  T* AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = s.get();
    systems_.push_back(std::move(s));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // One frame of `deltaTime` seconds of game time.
  void Step(float deltaTime);

  // Steps frames in real time at the target frame rate until Quit().
  void Run();
  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetVSyncCount(int count) { vSyncCount_ = count; }
  int VSyncCount() const { return vSyncCount_; }

 private:
  std::filesystem::path content_;
  World world_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  bool quit_ = false;
  int targetFrameRate_ = 60;
  int vSyncCount_ = 1;
};

}  // namespace engine
