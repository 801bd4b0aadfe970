#pragma once
// The window's and the user's events as the engine sees them, whatever
// library delivers them: quit, window resize, the mouse's left button,
// touches, key presses and the application's lifecycle (to the background
// and back, low memory). A source yields them in the order they happened.
//
// Platform quirks are handled by the source: a touch's mouse copy, other
// mouse buttons and key auto-repeats never arrive.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace engine::platform {

enum class PressPhase { Down, Move, Up };

struct QuitEvent {};
struct WindowResizedEvent {
  Vec2 size;  // window coordinates
};
struct MouseEvent {
  PressPhase phase;
  Vec2 position;  // window coordinates
};
struct TouchEvent {
  PressPhase phase;
  std::int64_t finger;  // the same number from down to up
  Vec2 position;        // a fraction of the window's size, 0..1 on each axis
};
struct KeyEvent {
  std::string name;  // see IsKeyName
};
struct LifecycleEvent {
  AppEvent kind;
};

using Event = std::variant<QuitEvent, WindowResizedEvent, MouseEvent, TouchEvent, KeyEvent, LifecycleEvent>;

class EventSource {
 public:
  virtual ~EventSource() = default;
  // The next event that has arrived, or nothing.
  virtual std::optional<Event> Poll() = 0;
};

// Events handed in by code: for tests, and for runs without a window.
class EventQueue : public EventSource {
 public:
  void Push(Event event) { events_.push_back(std::move(event)); }
  std::optional<Event> Poll() override {
    if (events_.empty()) return std::nullopt;
    Event next = std::move(events_.front());
    events_.pop_front();
    return next;
  }

 private:
  std::deque<Event> events_;
};

// The events of the system's window, defined by the platform port.
std::unique_ptr<EventSource> SystemEvents();

// Whether `keyName` names a key of the platform's naming ("Escape", "F1", "A").
bool IsKeyName(const std::string& keyName);

}  // namespace engine::platform
