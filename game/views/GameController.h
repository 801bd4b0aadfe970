#pragma once
// The main scene's interface around the views: the navigation buttons, the
// inventory bar, the item close-up, the menu bar and the room's touch
// detector. Two stacks of gating entries hide or disable parts of it; only
// the entry with the largest key of each stack counts. It also wires the
// navigation buttons to the current view, reports the canvas size, and
// carries chapter clear and game clear to the main scene.

#include <cstdint>
#include <map>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/views/InterfaceViews.h"
#include "game/views/ViewTypes.h"

namespace game {

class EventDetector;
class ItemView;
class ItemsView;
class MenuView;
class OperationView;

class GameController : public engine::Component {
 public:
  // The scene's controller; nullptr when none is live.
  static GameController* Instance();

  engine::Ref<game::OperationView> OperationView;
  engine::Ref<game::EventDetector> EventDetector;
  engine::Ref<game::ItemView> ItemView;
  engine::Ref<game::ItemsView> ItemsView;
  engine::Ref<game::MenuView> MenuView;
  std::map<std::int32_t, InterfaceViews> InactiveInterfaceViewsDictionary;
  std::map<std::int32_t, InterfaceViews> DisableInterfaceViewsDictionary;
  engine::Action<> onChapterClear;
  engine::Action<> onGameClear;
  // The scene's root canvas.
  engine::Ref<engine::GameObject> canvas;

  std::int32_t AddInactiveInterfaceViews(InterfaceViews interfaceViews);
  void RemoveInactiveInterfaceViews(std::int32_t index);
  std::int32_t AddDisableInterfaceViews(InterfaceViews interfaceViews);
  void RemoveDisableInterfaceViews(std::int32_t key);
  void UpdateControlButtons(ControlButton activeControlButtons);
  void ChapterClear();
  void GameClear();
  // The canvas size in canvas units.
  engine::Vec2 CanvasSize() const;

 protected:
  void Awake() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterGameControllerTypes();

}  // namespace game
