#pragma once
// Marks a root of UI. Roots are drawn by ascending sortingOrder (ties keep
// their order among the roots); roots without a Canvas count as order 0.

#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
};

}  // namespace engine
