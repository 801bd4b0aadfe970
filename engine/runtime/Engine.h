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
#include <optional>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/platform/ContentFiles.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Engine final : public SystemHost {
 public:
  // `contentFolder` holds Scenes/ and Resources/.
  explicit Engine(std::filesystem::path contentFolder);
  // The same with the port's content files in place of the folder's.
  Engine(std::filesystem::path contentFolder, std::shared_ptr<const platform::ContentFiles> files);
  ~Engine();

  static Engine* Current();

  World& world() override { return world_; }
  SceneManager& scenes() { return *scenes_; }
  const std::filesystem::path& ContentFolder() const override { return content_; }
  const std::shared_ptr<const platform::ContentFiles>& Content() const { return files_; }

  // One frame of `deltaTime` seconds of game time.
  void Step(float deltaTime);

  // Steps frames in real time at the target frame rate until Quit(), driven
  // by the port (platform/Port.h: on the web this call never returns).
  void Run();
  // One turn of a real-time loop at `nowSeconds` (any steady clock): a frame
  // of the time since the last turn (at most 0.1 s), or, in the background,
  // no frame. The first frame after coming back is one frame long, so game
  // time goes on from where it stopped.
  void Tick(double nowSeconds);
  void Quit() override { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  // Background: frames stop (and the systems pause, music included);
  // Foreground: they go on; LowMemory: caches that can be read again are
  // dropped.
  void OnAppEvent(AppEvent event) override;
  bool IsPaused() const { return paused_; }

 private:
  std::filesystem::path content_;
  std::shared_ptr<const platform::ContentFiles> files_;
  World world_;
  std::unique_ptr<SceneManager> scenes_;
  bool quit_ = false;
  bool paused_ = false;
  std::optional<double> lastTick_;
};

}  // namespace engine
