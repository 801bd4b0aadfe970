#pragma once
// The menu bar: the settings button, the hint button and the text log
// button. A click plays the
// Select sound and opens its view, only while the menu is enabled and
// player input is not blocked. The views are reached through two hooks,
// which the menu fills when it wakes from its SettingsView and HintView
// fields (a hook keeps what it held when its field is empty); while a hook
// is empty the click plays its sound and opens nothing.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/data/EventCsv.h"

namespace game {

class HintView;
class SettingsView;
class TextLogView;

class MenuView : public engine::Component {
 public:
  engine::Ref<game::SettingsView> SettingsView;
  engine::Ref<game::HintView> HintView;
  // May be left empty: the log button then opens nothing.
  engine::Ref<game::TextLogView> TextLogView;
  bool IsEnable = true;
  // Opens the settings view.
  std::function<void()> OpenSettingsView;
  // Opens the hint view at the first event not yet done.
  std::function<void(const std::shared_ptr<Event>& ev)> OpenHintView;

  // Bound to the menu and hint buttons' onClick in scene data.
  void ClickMenu();
  // When every event is done there is nothing to hint at: nothing opens.
  void ClickHint();
  // Opens the text log, gated as the other two.
  void ClickLog();

 protected:
  void Awake() override;

 private:
  bool CanClick() const;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterMenuViewTypes();

}  // namespace game
