#pragma once
// The engine's input: once per frame, before the updates, it takes the
// platform's events (engine/platform/Events.h) and the events injected by
// code, in the order they arrived, and
//  - hands mouse (left button) and touch input to the UI as pointer events
//    (see PointerDispatcher), mapping screen pixels to the canvas through
//    the letterbox fit of Screen;
//  - reports key presses by key name ("Escape", "F1", "A") on onKeyDown;
//  - keeps Screen's size up to date when the window is resized;
//  - asks the engine to quit when the window is closed.
// It is the engine's only reader of the platform's events.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/System.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/platform/Events.h"

namespace engine {

class InputSystem : public System {
 public:
  // Reads the events of the system's window.
  InputSystem();
  // Reads `events` (an EventQueue for tests and runs without a window).
  explicit InputSystem(std::unique_ptr<platform::EventSource> events);
  ~InputSystem() override;

  void BeginFrame(SystemHost& engine) override;
  // Reads the window's events while frames are stopped, dropping pointer and key input.
  void WhilePaused(SystemHost& engine) override;

  // Queued like the window's events and handled at the next BeginFrame.
  void Inject(PointerInput input);
  // `keyName` is a key name; see IsKeyName.
  void InjectKey(std::string keyName);

  static bool IsKeyName(const std::string& keyName);

  // Key presses, without auto-repeats. Handlers run on the main thread
  // during BeginFrame; an exception from one is logged.
  Action<const std::string&> onKeyDown;

 private:
  struct Key {
    std::string name;
  };
  using Queued = std::variant<PointerInput, Key>;

  void Translate(const platform::Event& event, SystemHost& engine);
  int PointerIdOfFinger(std::int64_t finger, bool release);
  void Dispatch(SystemHost& engine, const Queued& item);

  std::unique_ptr<platform::EventSource> events_;
  std::vector<Queued> queue_;
  std::vector<std::int64_t> fingers_;  // the platform's finger numbers by pointer slot
  PointerDispatcher pointers_;
};

}  // namespace engine
