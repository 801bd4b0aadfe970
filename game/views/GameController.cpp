/*
 * Connects the navigation buttons to whichever view is current and decides which interface parts
 * are shown and which respond. Callers add a gating entry, keep the returned key and give it back
 * to end the gating; after each change the ruling entry is applied to the parts again from
 * scratch. Hiding and disabling use separate maps and do not affect each other. Access to a part
 * goes through one lookup that tolerates an unset field.
 */
#include "game/views/GameController.h"

#include "engine/canvas/CanvasGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventDetector.h"
#include "game/services/SceneSingleton.h"
#include "game/ui/ItemView.h"
#include "game/ui/ItemsView.h"
#include "game/ui/input/InputView.h"
#include "game/views/BaseView.h"
#include "game/views/MenuView.h"
#include "game/views/OperationView.h"
#include "game/views/ViewController.h"

namespace game {
namespace {

using Gating = std::map<std::int32_t, InterfaceViews>;

// The new entry's key: one more than the largest present, 0 in an empty map.
std::int32_t AddEntry(Gating& entries, InterfaceViews views) {
  // With keys 0 and 1 present the new key is 2. Once the largest key is removed its number is
  // handed out again, so a caller must drop a key after removing it: a second removal could take
  // away someone else's entry.
  const std::int32_t key = entries.empty() ? 0 : entries.rbegin()->first + 1;
  entries.emplace(key, views);
  return key;
}

// Only the most recent entry still present counts.
InterfaceViews Ruling(const Gating& entries) { return entries.empty() ? InterfaceViews::None : entries.rbegin()->second; }

BaseView* CurrentView() {
  ViewController* views = ViewController::Instance();
  return views ? views->CurrentView.get() : nullptr;
}

}  // namespace

GameController* GameController::Instance() { return SceneSingleton<GameController>::Get(); }

void GameController::Awake() {
  // Only the controller that succeeds in claiming the instance wires the buttons; another one in
  // the scene leaves them untouched.
  if (SceneSingleton<GameController>::Claim(*this)) SetupOperationView();
}

template <class T>
T* GameController::Part(const engine::Ref<T>& part, const char* field) {
  if (T* live = part.get()) return live;
  // The insert succeeds only the first time a field name is seen, which keeps repeated gating
  // changes from logging the same error again.
  if (missingParts_.insert(field).second)
    engine::log::Error("GameController on " + gameObject().Path() + ": " + field + " is not set; it is skipped");
  return nullptr;
}

void GameController::SetupOperationView() {
  game::OperationView* view = Part(OperationView, "OperationView");
  if (!view) return;
  // The callbacks capture nothing and look up the current view when clicked, so they need no
  // rewiring when the view changes.
  view->OnClickRightButton = [] {
    if (BaseView* current = CurrentView()) current->MoveRight();
  };
  view->OnClickLeftButton = [] {
    if (BaseView* current = CurrentView()) current->MoveLeft();
  };
  view->OnClickBackButton = [] {
    if (BaseView* current = CurrentView()) current->Back();
  };
}

std::int32_t GameController::AddInactiveInterfaceViews(InterfaceViews interfaceViews) {
  const std::int32_t key = AddEntry(InactiveInterfaceViewsDictionary, interfaceViews);
  UpdateInactiveInterfaceViews();
  return key;
}

// Entries do not add up. If entry 0 names Menu and entry 1 names Operation, only the navigation
// buttons are hidden; removing 1 shows them again and hides the menu, while removing 0 first
// changes nothing on screen.
void GameController::RemoveInactiveInterfaceViews(std::int32_t index) {
  InactiveInterfaceViewsDictionary.erase(index);
  UpdateInactiveInterfaceViews();
}

std::int32_t GameController::AddDisableInterfaceViews(InterfaceViews interfaceViews) {
  const std::int32_t key = AddEntry(DisableInterfaceViewsDictionary, interfaceViews);
  UpdateInactiveDisabledViews();
  return key;
}

void GameController::RemoveDisableInterfaceViews(std::int32_t key) {
  DisableInterfaceViewsDictionary.erase(key);
  UpdateInactiveDisabledViews();
}

// Every part is set either way, not just the named ones, so an empty map (None) shows them all and
// a part hidden by other code becomes active again on the next change.
void GameController::UpdateInactiveInterfaceViews() {
  const InterfaceViews a = Ruling(InactiveInterfaceViewsDictionary);
  // The item close-up is never hidden by this map.
  if (auto* part = Part(OperationView, "OperationView")) part->gameObject().SetActive(!HasFlag(a, InterfaceViews::Operation));
  if (auto* part = Part(ItemsView, "ItemsView")) part->gameObject().SetActive(!HasFlag(a, InterfaceViews::ItemList));
  if (auto* part = Part(MenuView, "MenuView")) part->gameObject().SetActive(!HasFlag(a, InterfaceViews::Menu));
  if (auto* part = Part(EventDetector, "EventDetector")) part->gameObject().SetActive(!HasFlag(a, InterfaceViews::Event));
}

// Unlike hiding, this also covers the item close-up.
void GameController::UpdateInactiveDisabledViews() {
  const InterfaceViews a = Ruling(DisableInterfaceViewsDictionary);
  if (auto* part = Part(OperationView, "OperationView")) part->SetIsEnable(!HasFlag(a, InterfaceViews::Operation));
  if (auto* part = Part(ItemsView, "ItemsView")) part->SetIsEnable(!HasFlag(a, InterfaceViews::ItemList));
  if (auto* part = Part(ItemView, "ItemView")) part->SetIsEnable(!HasFlag(a, InterfaceViews::Item));
  // A plain field is enough here because the menu reads it at each click.
  if (auto* part = Part(MenuView, "MenuView")) part->IsEnable = !HasFlag(a, InterfaceViews::Menu);
  if (auto* part = Part(EventDetector, "EventDetector")) part->SetIsEnable(!HasFlag(a, InterfaceViews::Event));
}

void GameController::UpdateControlButtons(ControlButton activeControlButtons) {
  if (auto* part = Part(OperationView, "OperationView")) part->SetButtonsActivity(activeControlButtons);
}

void GameController::ChapterClear() { onChapterClear.Invoke(); }

void GameController::GameClear() { onGameClear.Invoke(); }

engine::Vec2 GameController::CanvasSize() const {
  if (!canvas) return engine::kCanvasSize;
  const engine::Vec2 size = engine::ComputeGeometry(*canvas).size;
  // Both sides must be positive, otherwise the whole reference size is used and not just the bad
  // side. This gives MainView a width it can divide by.
  return size.x > 0 && size.y > 0 ? size : engine::kCanvasSize;
}

void RegisterGameControllerTypes() {
  engine::RegisterComponent<GameController>("GameController", [](auto& t) {
    t.Field("OperationView", &GameController::OperationView);
    t.Field("EventDetector", &GameController::EventDetector);
    t.Field("ItemView", &GameController::ItemView);
    t.Field("ItemsView", &GameController::ItemsView);
    t.Field("MenuView", &GameController::MenuView);
    t.Field("InputView", &GameController::InputView);
    t.Field("canvas", &GameController::canvas);
  });
}

}  // namespace game
