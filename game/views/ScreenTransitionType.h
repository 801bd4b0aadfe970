#pragma once
// The screen manager's effect layers; the value is the layer's index.

#include <cstdint>

namespace game {

enum class ScreenTransitionType : std::int32_t {
  Default = 0,   // a plain fade to black
  Pattern1 = 1,  // a dissolve
};

}  // namespace game
