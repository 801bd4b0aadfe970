/*
 * Polls the platform's events into one queue shared with injected input, then delivers that queue
 * to the pointer dispatcher and the key handlers. Quit, lifecycle and resize events take effect
 * while polling, but pointer and key items wait until polling is done. A resize therefore already
 * counts for the canvas fit of mouse items polled before it in the same frame.
 */
#include "engine/input/InputSystem.h"

#include <exception>

#include "engine/canvas/Screen.h"
#include "engine/core/Log.h"

namespace engine {

InputSystem::InputSystem() : InputSystem(platform::SystemEvents()) {}

InputSystem::InputSystem(std::unique_ptr<platform::EventSource> events) : events_(std::move(events)) {}

InputSystem::~InputSystem() = default;

void InputSystem::Inject(PointerInput input) { queue_.push_back(input); }

void InputSystem::InjectKey(std::string keyName) { queue_.push_back(Key{std::move(keyName)}); }

bool InputSystem::IsKeyName(const std::string& keyName) { return platform::IsKeyName(keyName); }

void InputSystem::BeginFrame(SystemHost& engine) {
  while (auto event = events_->Poll()) Translate(*event, engine);
  // Handlers may inject more; those wait for the next frame.
  std::vector<Queued> items = std::move(queue_);
  // A moved-from vector is only promised to be valid, so this makes it surely empty before
  // handlers inject into it.
  queue_.clear();
  for (const Queued& item : items) Dispatch(engine, item);
}

void InputSystem::WhilePaused(SystemHost& engine) {
  // Only what brings the game back, resizes or quits counts; a touch on a
  // hidden page is nobody's.
  while (auto event = events_->Poll())
    if (!std::holds_alternative<platform::MouseEvent>(*event) && !std::holds_alternative<platform::TouchEvent>(*event) &&
        !std::holds_alternative<platform::KeyEvent>(*event))
      Translate(*event, engine);
}

// Pointer ids are the slot plus one, which keeps 0 for the mouse, and -1 marks a free slot.
// Fingers 70 and 71 get ids 1 and 2; once 70 lifts, the next new finger gets 1 again.
int InputSystem::PointerIdOfFinger(std::int64_t fingerId, bool release) {
  size_t slot = 0;
  while (slot < fingers_.size() && fingers_[slot] != fingerId) ++slot;
  if (slot == fingers_.size()) {
    // A new finger takes the first free slot.
    slot = 0;
    while (slot < fingers_.size() && fingers_[slot] != -1) ++slot;
    if (slot == fingers_.size()) fingers_.push_back(-1);
    fingers_[slot] = fingerId;
  }
  // Freed only after the slot is found, so the up event carries the same id as its down.
  if (release) fingers_[slot] = -1;
  return static_cast<int>(slot) + 1;
}

void InputSystem::Translate(const platform::Event& event, SystemHost& engine) {
  using platform::PressPhase;
  auto action = [](PressPhase phase) {
    return phase == PressPhase::Down ? PointerAction::Down : phase == PressPhase::Up ? PointerAction::Up : PointerAction::Move;
  };
  if (std::holds_alternative<platform::QuitEvent>(event)) {
    engine.Quit();
  } else if (auto* lifecycle = std::get_if<platform::LifecycleEvent>(&event)) {
    engine.OnAppEvent(lifecycle->kind);
  } else if (auto* resized = std::get_if<platform::WindowResizedEvent>(&event)) {
    Screen::SetSize(resized->size);
  } else if (auto* mouse = std::get_if<platform::MouseEvent>(&event)) {
    queue_.push_back(PointerInput{action(mouse->phase), mouse->position, kMousePointer});
  } else if (auto* touch = std::get_if<platform::TouchEvent>(&event)) {
    int id = PointerIdOfFinger(touch->finger, touch->phase == PressPhase::Up);
    // A touch at the fraction (0.5, 0.5) of a 540 by 960 window becomes pixel (270, 480).
    queue_.push_back(PointerInput{action(touch->phase), touch->position * Screen::Size(), id});
  } else if (auto* key = std::get_if<platform::KeyEvent>(&event)) {
    queue_.push_back(Key{key->name});
  }
}

void InputSystem::Dispatch(SystemHost& engine, const Queued& item) {
  if (auto* pointer = std::get_if<PointerInput>(&item)) {
    pointers_.Handle(engine.world(), *pointer, Screen::Fit());
    return;
  }
  const std::string& name = std::get<Key>(item).name;
  // Caught per key, so the items queued after it are still dispatched.
  try {
    onKeyDown.Invoke(name);
  } catch (const std::exception& e) {
    log::Error("key \"" + name + "\" handler failed: " + e.what());
  }
}

}  // namespace engine
