#pragma once
// A scene being read and built in the background with its activation held
// back: progress from 0 to 1 (held at 0.9 until activation is allowed).
// The game's loads start through BackgroundSceneLoad::Start, which uses the
// engine's scene manager unless a test has installed its own starter.

#include <functional>
#include <memory>
#include <string>

namespace game {

class BackgroundSceneLoad {
 public:
  virtual ~BackgroundSceneLoad() = default;
  virtual float Progress() const = 0;
  // True when the scene could not be read or built; it will never activate.
  virtual bool Failed() const = 0;
  virtual void AllowActivation() = 0;

  // Starts loading `sceneName` with activation held back. Throws when the
  // scene has no file.
  static std::shared_ptr<BackgroundSceneLoad> Start(const std::string& sceneName);

  using Starter = std::function<std::shared_ptr<BackgroundSceneLoad>(const std::string& sceneName)>;
  // Empty: back to the engine's scene manager.
  static void SetStarter(Starter starter);
};

}  // namespace game
