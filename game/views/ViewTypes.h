#pragma once
// The kinds of view, of open and close transition, and the navigation
// buttons a view wants shown.

#include <cstdint>

namespace game {

// Default: a room view; opening one replaces everything open.
// Square: a close-up opened over the current view and closed back to it.
enum class ViewType : std::int32_t { Default = 0, Square = 1 };

// Default is resolved by ViewController before a transition starts.
enum class ViewTransitionType : std::int32_t { None = 0, Fade = 1, Alpha = 2, Effect = 3, Animation = 4, Default = 5 };

// Flags.
enum class ControlButton : std::int32_t { None = 0, Left = 1, Right = 2, Back = 4 };

constexpr ControlButton operator|(ControlButton a, ControlButton b) {
  return static_cast<ControlButton>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ControlButton operator&(ControlButton a, ControlButton b) {
  return static_cast<ControlButton>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr ControlButton operator~(ControlButton a) { return static_cast<ControlButton>(~static_cast<std::int32_t>(a)); }
constexpr bool HasFlag(ControlButton set, ControlButton flag) { return (set & flag) != ControlButton::None; }
// `set` with `flag` set when `on`, cleared otherwise.
constexpr ControlButton WithFlag(ControlButton set, ControlButton flag, bool on) { return on ? (set | flag) : (set & ~flag); }

// Registers the enumerations for scene data; called once by RegisterGameTypes().
void RegisterViewTypesTypes();

}  // namespace game
