#pragma once
// The menu bar: the settings button and the hint button. A click plays the
// Select sound and opens its view, only while the menu is enabled and
// player input is not blocked. The settings and hint views are reached
// through hooks set by their owner; while a hook is empty the click plays
// its sound and opens nothing.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/data/EventCsv.h"

namespace game {

class MenuView : public engine::Component {
 public:
  bool IsEnable = true;
  // Opens the settings view.
  std::function<void()> OpenSettingsView;
  // Opens the hint view at the first event not yet done.
  std::function<void(const std::shared_ptr<Event>& ev)> OpenHintView;

  // Bound to the menu and hint buttons' onClick in scene data.
  void ClickMenu();
  // When every event is done there is nothing to hint at: nothing opens.
  void ClickHint();

 private:
  bool CanClick() const;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterMenuViewTypes();

}  // namespace game
