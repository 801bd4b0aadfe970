/*
 * Feeds hand-built SDL events through sdl::Translate and compares the results as short texts. The
 * builders zero an event and fill in the fields a case needs, and Describe turns the translated
 * variant into a string, or "none" when the event was dropped. One table can thus cover every kind
 * of event, with no window or device involved.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <variant>

#include "engine/platform/sdl/SdlEvents.h"

namespace {

using namespace engine::platform;
using engine::Vec2;

// The state field stays zero even for a press, so down and up can be told apart only by the type.
// Passing SDL_TOUCH_MOUSEID as the source marks the mouse event SDL makes up from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Motion has its own member in the SDL_Event union, with x and y at other offsets than in the
// button member, so the builder above cannot serve for it.
SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels. The table expects them
// unscaled: 0.5 and 0.25 come out as they went in.
SDL_Event Finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 77;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A nonzero repeat marks a key-down that SDL sends again while the key is held.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

// The two data fields hold a size for a size change but a position for a move; other window events
// leave them without meaning.
SDL_Event Window(Uint8 what, int w, int h) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}

SDL_Event App(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// std::to_string prints six decimals, hence 75 becomes "75.000000" in the expected texts.
std::string Describe(const std::optional<Event>& event) {
  if (!event) return "none";
  return std::visit(
      [](const auto& e) -> std::string {
        using T = std::decay_t<decltype(e)>;
        auto at = [](Vec2 p) { return " " + std::to_string(p.x) + "," + std::to_string(p.y); };
        auto phase = [](PressPhase p) { return p == PressPhase::Down ? "down" : p == PressPhase::Up ? "up" : "move"; };
        // if constexpr discards the branches for other types, which would not compile against this
        // one's members. A new event type in the variant needs a branch of its own, as nothing
        // follows the chain.
        if constexpr (std::is_same_v<T, QuitEvent>) return "quit";
        if constexpr (std::is_same_v<T, WindowResizedEvent>) return "resized" + at(e.size);
        if constexpr (std::is_same_v<T, MouseEvent>) return std::string("mouse ") + phase(e.phase) + at(e.position);
        if constexpr (std::is_same_v<T, TouchEvent>)
          return std::string("touch ") + phase(e.phase) + " " + std::to_string(e.finger) + at(e.position);
        if constexpr (std::is_same_v<T, KeyEvent>) return "key " + e.name;
        if constexpr (std::is_same_v<T, LifecycleEvent>)
          return e.kind == engine::AppEvent::Background   ? "background"
                 : e.kind == engine::AppEvent::Foreground ? "foreground"
                                                          : "low memory";
      },
      *event);
}

TEST(SdlEvents, TranslatesWhatTheEngineUsesAndDropsTheRest) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Near misses stand beside the accepted events: the right button, a touch's mouse copy and a
  // repeated key differ in one field from rows that translate.
  const std::pair<SDL_Event, std::string> cases[] = {
      {quit, "quit"},
      {Window(SDL_WINDOWEVENT_SIZE_CHANGED, 540, 960), "resized 540.000000,960.000000"},
      {Window(SDL_WINDOWEVENT_MOVED, 5, 5), "none"},
      {Window(SDL_WINDOWEVENT_MINIMIZED, 0, 0), "background"},
      {Window(SDL_WINDOWEVENT_HIDDEN, 0, 0), "background"},  // a hidden page in a browser
      {Window(SDL_WINDOWEVENT_RESTORED, 0, 0), "foreground"},
      {Window(SDL_WINDOWEVENT_SHOWN, 0, 0), "foreground"},
      {Mouse(SDL_MOUSEBUTTONDOWN, 75, 80), "mouse down 75.000000,80.000000"},
      {Mouse(SDL_MOUSEBUTTONUP, 75, 80), "mouse up 75.000000,80.000000"},
      {Mouse(SDL_MOUSEBUTTONDOWN, 75, 80, 0, SDL_BUTTON_RIGHT), "none"},
      {Mouse(SDL_MOUSEBUTTONDOWN, 75, 80, SDL_TOUCH_MOUSEID), "none"},  // a touch's mouse copy
      {Motion(10, 20), "mouse move 10.000000,20.000000"},
      {Motion(10, 20, SDL_TOUCH_MOUSEID), "none"},
      {Finger(SDL_FINGERDOWN, 0.5f, 0.25f), "touch down 77 0.500000,0.250000"},
      {Finger(SDL_FINGERMOTION, 0.5f, 0.25f), "touch move 77 0.500000,0.250000"},
      {Finger(SDL_FINGERUP, 0.5f, 0.25f), "touch up 77 0.500000,0.250000"},
      {Key(SDLK_F1), "key F1"},
      {Key(SDLK_ESCAPE), "key Escape"},
      {Key(SDLK_F1, 1), "none"},  // auto-repeat
      {App(SDL_APP_WILLENTERBACKGROUND), "background"},
      {App(SDL_APP_DIDENTERFOREGROUND), "foreground"},
      {App(SDL_APP_LOWMEMORY), "low memory"},
  };
  // The loop variable sdl hides the namespace of that name, but lookup before :: considers only
  // namespaces and types, so the call still finds the function.
  for (const auto& [sdl, expected] : cases) EXPECT_EQ(Describe(sdl::Translate(sdl)), expected);
}

}  // namespace
