#pragma once
// The menu bar: the settings button and the hint button. The settings and
// hint views are optional references; a button whose view is not set plays
// its sound and opens nothing.

#include "engine/core/Component.h"

namespace game {

class MenuView : public engine::Component {
 public:
  bool IsEnable = true;

  void ClickMenu();
  void ClickHint();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterMenuViewTypes();

}  // namespace game
