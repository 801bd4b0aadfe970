#pragma once
// The engine's events from SDL's event queue.

#include <optional>

#include "engine/platform/Events.h"

union SDL_Event;

namespace engine::platform::sdl {

class SdlEventSource : public EventSource {
 public:
  std::optional<Event> Poll() override;
};

// The engine event for an SDL event; nothing for events the engine does not
// use (a touch's mouse copy, other mouse buttons, key repeats, ...).
std::optional<Event> Translate(const SDL_Event& event);

}  // namespace engine::platform::sdl
