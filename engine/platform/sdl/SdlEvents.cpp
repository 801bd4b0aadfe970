/*
 * Turns SDL's event queue into the engine's events. Poll takes events off the queue until
 * Translate makes something of one, so those the engine has no use for are dropped on the way, and
 * an empty result means the queue has run dry. Translate keeps no state: its result depends on the
 * one SDL event it is given. Key names are SDL's own, both in key events and in the IsKeyName
 * check.
 */
#include "engine/platform/sdl/SdlEvents.h"

#include <SDL.h>

namespace engine::platform {

std::unique_ptr<EventSource> SystemEvents() { return std::make_unique<sdl::SdlEventSource>(); }

bool IsKeyName(const std::string& keyName) { return SDL_GetKeyFromName(keyName.c_str()) != SDLK_UNKNOWN; }

namespace sdl {

std::optional<Event> SdlEventSource::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event) > 0)
    if (auto translated = Translate(event)) return translated;
  return std::nullopt;
}

std::optional<Event> Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return QuitEvent{};
    case SDL_WINDOWEVENT:
      // Minimised on a desktop; the page hidden in a browser.
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN)
        return LifecycleEvent{AppEvent::Background};
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN)
        return LifecycleEvent{AppEvent::Foreground};
      // SDL sends SIZE_CHANGED whether the user or the program changed the size. The RESIZED event
      // that may follow it is dropped, so one change is reported once.
      if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) break;
      return WindowResizedEvent{{static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)}};
    case SDL_APP_WILLENTERBACKGROUND:
      return LifecycleEvent{AppEvent::Background};
    case SDL_APP_DIDENTERFOREGROUND:
      return LifecycleEvent{AppEvent::Foreground};
    case SDL_APP_LOWMEMORY:
      return LifecycleEvent{AppEvent::LowMemory};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events as well; their mouse copies are dropped.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      return MouseEvent{event.type == SDL_MOUSEBUTTONDOWN ? PressPhase::Down : PressPhase::Up,
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}};
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      // Sent whether or not the button is held; a receiver that wants drags must remember the Down
      // itself.
      return MouseEvent{PressPhase::Move, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const PressPhase phase = event.type == SDL_FINGERDOWN ? PressPhase::Down
                               : event.type == SDL_FINGERUP ? PressPhase::Up
                                                            : PressPhase::Move;
      // SDL gives finger positions as fractions of the window, and they are passed on unscaled:
      // the middle of a 540 by 960 window is 0.5, 0.5 here, while a mouse event there carries 270,
      // 480.
      return TouchEvent{phase, static_cast<std::int64_t>(event.tfinger.fingerId), {event.tfinger.x, event.tfinger.y}};
    }
    case SDL_KEYDOWN:
      // A held key keeps sending KEYDOWN; only the first press becomes an event.
      if (event.key.repeat) break;
      return KeyEvent{SDL_GetKeyName(event.key.keysym.sym)};
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace sdl
}  // namespace engine::platform
