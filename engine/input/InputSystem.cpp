#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <exception>

#include "engine/core/Log.h"
#include "engine/canvas/Screen.h"

namespace engine {

void InputSystem::Inject(PointerInput input) { queue_.push_back(input); }

void InputSystem::InjectKey(std::string keyName) { queue_.push_back(Key{std::move(keyName)}); }

bool InputSystem::IsKeyName(const std::string& keyName) { return SDL_GetKeyFromName(keyName.c_str()) != SDLK_UNKNOWN; }

void InputSystem::BeginFrame(SystemHost& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event) > 0) Translate(event, engine);
  // Handlers may inject more; those wait for the next frame.
  std::vector<Queued> items = std::move(queue_);
  queue_.clear();
  for (const Queued& item : items) Dispatch(engine, item);
}

int InputSystem::PointerIdOfFinger(long long fingerId, bool release) {
  size_t slot = 0;
  while (slot < fingers_.size() && fingers_[slot] != fingerId) ++slot;
  if (slot == fingers_.size()) {
    // A new finger takes the first free slot.
    slot = 0;
    while (slot < fingers_.size() && fingers_[slot] != -1) ++slot;
    if (slot == fingers_.size()) fingers_.push_back(-1);
    fingers_[slot] = fingerId;
  }
  if (release) fingers_[slot] = -1;
  return static_cast<int>(slot) + 1;
}

void InputSystem::Translate(const SDL_Event& event, SystemHost& engine) {
  switch (event.type) {
    case SDL_QUIT:
      engine.Quit();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Screen::SetSize({static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events as well; their mouse copies are dropped.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      queue_.push_back(PointerInput{event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, 0});
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      queue_.push_back(PointerInput{PointerAction::Move,
                                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, 0});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                             : event.type == SDL_FINGERUP ? PointerAction::Up
                                                          : PointerAction::Move;
      int id = PointerIdOfFinger(event.tfinger.fingerId, action == PointerAction::Up);
      queue_.push_back(PointerInput{action, Vec2{event.tfinger.x, event.tfinger.y} * Screen::Size(), id});
      break;
    }
    case SDL_KEYDOWN:
      if (!event.key.repeat) queue_.push_back(Key{SDL_GetKeyName(event.key.keysym.sym)});
      break;
    default:
      break;
  }
}

void InputSystem::Dispatch(SystemHost& engine, const Queued& item) {
  if (auto* pointer = std::get_if<PointerInput>(&item)) {
    pointers_.Handle(engine.world(), *pointer, Screen::Fit());
    return;
  }
  const std::string& name = std::get<Key>(item).name;
  try {
    onKeyDown.Invoke(name);
  } catch (const std::exception& e) {
    log::Error("key \"" + name + "\" handler failed: " + e.what());
  }
}

}  // namespace engine
