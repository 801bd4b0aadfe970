/*
 * Starts scene loads that wait for AllowActivation before the scene takes over. Start prefers a
 * starter given to SetStarter and otherwise wraps the engine's asynchronous load.
 */
#include "game/scenes/BackgroundSceneLoad.h"

#include "engine/scene/SceneManager.h"

namespace game {
namespace {

class EngineSceneLoad : public BackgroundSceneLoad {
 public:
  explicit EngineSceneLoad(std::shared_ptr<engine::AsyncSceneLoad> load) : load_(std::move(load)) {
    // Held back at construction; a load that finished quickly could otherwise activate its scene
    // before the caller allows it.
    load_->allowSceneActivation = false;
  }
  float Progress() const override { return load_->Progress(); }
  bool Failed() const override { return load_->Failed(); }
  void AllowActivation() override { load_->allowSceneActivation = true; }

 private:
  std::shared_ptr<engine::AsyncSceneLoad> load_;
};

// The static is created on first use and starts empty, which Start reads as "use the engine";
// setting an empty starter restores that.
BackgroundSceneLoad::Starter& CustomStarter() {
  static BackgroundSceneLoad::Starter starter;
  return starter;
}

}  // namespace

std::shared_ptr<BackgroundSceneLoad> BackgroundSceneLoad::Start(const std::string& sceneName) {
  if (CustomStarter()) return CustomStarter()(sceneName);
  return std::make_shared<EngineSceneLoad>(engine::Scenes().LoadSceneAsync(sceneName));
}

void BackgroundSceneLoad::SetStarter(Starter starter) { CustomStarter() = std::move(starter); }

}  // namespace game
