#pragma once
// The effects of EventEffect, a smaller effect routine than the rule table's
// Effect texts.

#include <cstdint>

namespace game {

enum class EventEffectType : std::int32_t {
  None = 0,
  Wait = 1,
  DisableInterfaces = 2,
  FadeOut = 3,
};

}  // namespace game
