/*
 * Turns clicks on the menu bar into a sound and an opened view, each behind the same gate.
 * Settings and hints go through public hooks filled in Awake, so other code can replace how they
 * open, while the text log is opened straight from its field.
 */
#include "game/views/MenuView.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/data/DataError.h"
#include "game/scenes/PlayerInput.h"
#include "game/scenes/SettingsView.h"
#include "game/services/SoundManager.h"
#include "game/ui/HintView.h"
#include "game/ui/TextLogView.h"

namespace game {
namespace {

// A sound that fails (no Select clip in the sound manager's data) is logged;
// the click still opens its view.
void PlaySelect() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  try {
    sound->PlaySound(SoundType::Select);
  } catch (const std::exception& e) {
    engine::log::Error(std::string("MenuView: the Select sound failed: ") + e.what());
  }
}

}  // namespace

void MenuView::Awake() {
  // The hook keeps its own copy of the reference: changing the field after Awake has no effect on
  // it, and a view that has since gone is skipped at the click.
  if (SettingsView)
    OpenSettingsView = [view = SettingsView] {
      if (view) view->Open();
    };
  if (HintView)
    OpenHintView = [view = HintView](const std::shared_ptr<Event>& ev) {
      if (view) view->Open(ev);
    };
}

bool MenuView::CanClick() const { return IsEnable && PlayerInputEnabled(); }

void MenuView::ClickMenu() {
  if (!CanClick()) return;
  PlaySelect();
  if (OpenSettingsView) OpenSettingsView();
}

void MenuView::ClickHint() {
  if (!CanClick()) return;
  PlaySelect();
  const EventCsv& events = EventCsv::GetCsv();
  std::shared_ptr<Event> ev;
  try {
    // Signals that no event is left by throwing; the Select sound has already been requested by
    // then.
    ev = events.GetNotYetEvent();
  } catch (const DataError&) {
    return;  // every event is done
  }
  if (OpenHintView) OpenHintView(ev);
}

void MenuView::ClickLog() {
  if (!CanClick()) return;
  PlaySelect();
  if (TextLogView) TextLogView->Open();
}

void RegisterMenuViewTypes() {
  engine::RegisterComponent<MenuView>("MenuView", [](auto& t) {
    t.Field("SettingsView", &MenuView::SettingsView);
    t.Field("HintView", &MenuView::HintView);
    t.Field("TextLogView", &MenuView::TextLogView);
    t.Field("IsEnable", &MenuView::IsEnable);
    t.Method("ClickMenu", &MenuView::ClickMenu);
    t.Method("ClickHint", &MenuView::ClickHint);
    t.Method("ClickLog", &MenuView::ClickLog);
  });
}

}  // namespace game
