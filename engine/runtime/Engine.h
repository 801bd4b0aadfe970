#pragma once
// The engine: the composition root that owns the world, the scenes and the
// systems (input, drawing, audio, assets) and steps them in a fixed order
// each frame.
//
// Step(dt):  clock + posted work -> scene loads -> systems' BeginFrame (input,
//            asset completions) -> Start/Update -> routines -> LateUpdate ->
//            end of frame (destruction, scene swap) -> systems' EndFrame (drawing).

#include <filesystem>
#include <memory>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Engine : public SystemHost {
 public:
  // `contentFolder` holds Scenes/ and Resources/.
  explicit Engine(std::filesystem::path contentFolder);
  ~Engine();

  static Engine* Current();

  World& world() override { return world_; }
  SceneManager& scenes() { return *scenes_; }
  const std::filesystem::path& ContentFolder() const override { return content_; }

  // One frame of `deltaTime` seconds of game time.
  void Step(float deltaTime);

  // Steps frames in real time at the target frame rate until Quit().
  void Run();
  void Quit() override { quit_ = true; }
  bool QuitRequested() const { return quit_; }

 private:
  std::filesystem::path content_;
  World world_;
  std::unique_ptr<SceneManager> scenes_;
  bool quit_ = false;
};

}  // namespace engine
