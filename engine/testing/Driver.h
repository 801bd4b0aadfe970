#pragma once
// Drives the engine without a visible window, for game tests and scripted
// runs, with the game's systems (input, addressable assets, audio recorded
// instead of played, drawing into an offscreen display of the window's
// size): SDL's dummy video and audio drivers, the virtual clock (every frame is FrameSeconds() of game
// time, never real time), scenes by name, pointer input at canvas
// coordinates or on objects by path (as a finger: no hovering), keys,
// lookups, texts, visibility and screenshots. Links the game opens are
// recorded and logged instead (links()), and the process-wide random
// generator starts from Random::kFixedSeed, so a run repeats itself.
//
//   engine::testing::Driver driver{contentFolder};
//   driver.LoadScene("Title");
//   driver.TapObject("Canvas/StartButton");
//   driver.Seconds(0.5f);
//   EXPECT_EQ(driver.TextOf("Canvas/Label"), "...");
//
// Every pointer action steps one frame after injecting its event, so the
// event is handled (and the frame's updates have run) when the call returns.
// While a driver lives, the background worker runs in lockstep with the
// virtual clock (see BackgroundWorker.h): scene loads, picture decoding and
// asset loads started in one frame have completed before the next, so the
// same steps give the same frames on any machine.
// Failures (an unknown object, a missing scene) throw DriverError.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/canvas/Screen.h"
#include "engine/core/BackgroundWorker.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/LinkRecorder.h"
#include "engine/runtime/Engine.h"
#include "engine/uirender/RenderSystem.h"

namespace engine::testing {

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown by stepping once the process caught SIGTERM or SIGINT
// (platform::CatchStopSignals): the run ends as a closed window would.
class DriverStopped : public DriverError {
 public:
  DriverStopped(int signal, const std::string& what) : DriverError(what), signal_(signal) {}
  int signal() const { return signal_; }

 private:
  int signal_;
};

struct DriverOptions {
  Vec2 windowSize = kDefaultWindowSize;
  // Draw every frame offscreen, as the game does on screen; needed for
  // screenshots. Without it no render system is added.
  bool render = true;
  // False: frames are built and compared as on screen, pictures load as
  // they would, screenshots draw, but no frame is drawn into the offscreen
  // output, which nobody sees (scripted runs).
  bool drawFrames = true;
};

class Driver {
 public:
  explicit Driver(const std::filesystem::path& contentFolder, DriverOptions options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Engine& engine() { return *engine_; }
  World& world() { return engine_->world(); }
  InputSystem& input() { return *input_; }
  // What was played (a recording back end).
  AudioSystem& audio() { return *audio_; }
  // What links were asked for (nothing is opened). When a test installed a
  // platform of its own before the driver, that one gets them instead.
  platform::LinkRecorder& links() { return links_; }
  // nullptr when drawing is off.
  RenderSystem* render() { return render_; }
  static constexpr float FrameSeconds() { return 1 / 60.f; }
  // The most frames one call steps (about 4.6 hours of game time); more
  // throws DriverError.
  static constexpr int kMaxFrames = 1'000'000;

  // --- scenes and time ---
  // Loads a scene at once and steps until it has run its first frame.
  void LoadScene(const std::string& name);
  void Frames(int count = 1);
  // Steps whole frames until at least `seconds` of game time have passed.
  void Seconds(float seconds);

  // --- pointer, at canvas coordinates (1080 x 1920, y down) ---
  void Press(Vec2 canvasPoint);
  void MoveTo(Vec2 canvasPoint);
  // At the last pointer position.
  void Release();
  void Tap(Vec2 canvasPoint);
  // Press at `from`, `frames` moves in even steps, release at `to`.
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  // At the centre of the object's rectangle; the object must be active.
  void TapObject(const std::string& path);
  void DragObject(const std::string& path, Vec2 to, int frames = 10);
  Vec2 CentreOf(const std::string& path);

  // --- keys, by SDL key name ("F1", "Escape") ---
  void Key(const std::string& keyName);

  // --- lookups ---
  GameObject* Find(const std::string& path);
  GameObject& Get(const std::string& path);
  template <class T>
  T& Get(const std::string& path) {
    if (T* c = Get(path).GetComponent<T>()) return *c;
    throw DriverError("object \"" + path + "\" has no component of the requested type");
  }
  // The first component of type T in the world, inactive objects included
  // (roots in order, each depth-first); nullptr when there is none.
  template <class T>
  T* FindComponent() {
    for (auto& root : world().Roots())
      if (T* c = root->GetComponentInChildren<T>(true)) return c;
    return nullptr;
  }
  // The text shown on the object, or else on the first of its active
  // descendants that shows one (see TextReaders.h).
  std::string TextOf(const std::string& path);
  // Active in the hierarchy with a group opacity above 0; false when absent.
  bool IsVisible(const std::string& path);
  // Every live object, roots in order and each depth-first, one line each:
  // its path (what tap-object and Find take), "active", "inactive" (itself
  // switched off) or "inactive (parent)", and its rectangle on the canvas
  // as "x,y w x h" (bounds, canvas units, y down).
  std::string ObjectTree();

  // --- screenshots ---
  // Draws the world as it is now into a PNG file of the window's size.
  // Pictures still decoding in the background are waited for first (by
  // stepping frames, at most ten seconds of game time). Throws DriverError
  // when drawing is off or the file cannot be written.
  void Screenshot(const std::filesystem::path& pngFile);

 private:
  // Set up before the engine: SDL's dummy video and audio drivers.
  struct DummyDevices {
    DummyDevices();
  };
  void Pointer(PointerAction action, Vec2 canvasPoint);
  static constexpr int kScreenshotWaitFrames = 600;

  LockstepScope lockstep_;
  DummyDevices devices_;
  platform::LinkRecorder links_;
  std::unique_ptr<Engine> engine_;
  InputSystem* input_ = nullptr;
  AudioSystem* audio_ = nullptr;
  RenderSystem* render_ = nullptr;
  Vec2 pointer_;
};

}  // namespace engine::testing
