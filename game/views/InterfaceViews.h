#pragma once
// The parts of the main scene's interface that gating entries hide or
// disable (flags).

#include <cstdint>

namespace game {

enum class InterfaceViews : std::int32_t {
  None = 0,
  Operation = 1,  // navigation buttons
  ItemList = 2,   // inventory bar
  Item = 4,       // item close-up
  Menu = 8,       // menu bar
  Event = 16,     // the room's touch detector
  All = -1,
};

constexpr InterfaceViews operator|(InterfaceViews a, InterfaceViews b) {
  return static_cast<InterfaceViews>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(InterfaceViews set, InterfaceViews flag) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

// Registers the enumeration for scene data; called once by RegisterGameTypes().
void RegisterInterfaceViewsTypes();

}  // namespace game
