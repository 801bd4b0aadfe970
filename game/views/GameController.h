#pragma once
// The main scene's interface around the views: the navigation buttons, the
// inventory bar, the item close-up, the menu bar and the room's touch
// detector. Two stacks of gating entries hide or disable parts of it; only
// the entry with the largest key of each stack counts. It also wires the
// navigation buttons to the current view, reports the canvas size, and
// carries chapter clear and game clear to the main scene.
//
// Any part may be missing in scene data: it is skipped, and one content
// error names the field the first time it is needed.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/views/InterfaceViews.h"
#include "game/views/ViewTypes.h"

namespace game {

class EventDetector;
class InputView;
class ItemView;
class ItemsView;
class MenuView;
class OperationView;

class GameController : public engine::Component {
 public:
  // The scene's controller; nullptr when none is live (also once its scene is gone).
  static GameController* Instance();

  engine::Ref<game::OperationView> OperationView;
  engine::Ref<game::EventDetector> EventDetector;
  engine::Ref<game::ItemView> ItemView;
  engine::Ref<game::ItemsView> ItemsView;
  engine::Ref<game::MenuView> MenuView;
  // The answer panels of the scripted puzzles.
  engine::Ref<game::InputView> InputView;
  // Gating entries by key: parts to hide, parts to disable. Only the entry
  // with the largest key of each map counts; a new key is one more than the
  // largest present (0 for an empty map).
  std::map<std::int32_t, InterfaceViews> InactiveInterfaceViewsDictionary;
  std::map<std::int32_t, InterfaceViews> DisableInterfaceViewsDictionary;
  engine::Action<> onChapterClear;
  engine::Action<> onGameClear;
  // The scene's root canvas.
  engine::Ref<engine::GameObject> canvas;

  // Each returns the new entry's key, which removes it again. Removing a key
  // that is not present changes nothing but still applies the map.
  std::int32_t AddInactiveInterfaceViews(InterfaceViews interfaceViews);
  void RemoveInactiveInterfaceViews(std::int32_t index);
  std::int32_t AddDisableInterfaceViews(InterfaceViews interfaceViews);
  void RemoveDisableInterfaceViews(std::int32_t key);
  void UpdateControlButtons(ControlButton activeControlButtons);
  // Raise onChapterClear / onGameClear.
  void ChapterClear();
  void GameClear();
  // The size of canvas's laid-out rectangle in canvas units. The root canvas
  // is stretched over the reference canvas, so this is its resolved size, not
  // its size offset; 1080 x 1920 without a canvas or when it has no size.
  engine::Vec2 CanvasSize() const;

 protected:
  // Claims Instance, then wires the navigation buttons.
  void Awake() override;

 private:
  // The navigation callbacks act on ViewController's current view at the
  // time of the click; nothing happens without one.
  void SetupOperationView();
  // Hides (Operation, ItemList, Menu, Event) what the ruling hiding entry names.
  void UpdateInactiveInterfaceViews();
  // Disables (Operation, ItemList, Item, Menu, Event) what the ruling disabling entry names.
  void UpdateInactiveDisabledViews();
  // The part, or nullptr after logging once that `field` is not set.
  template <class T>
  T* Part(const engine::Ref<T>& part, const char* field);

  std::set<std::string> missingParts_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterGameControllerTypes();

}  // namespace game
