#pragma once
// The item close-up: a panel showing the close-up template of one item
// (address = item id) under Container, with its own touch areas and touch
// detector. A tap on the item runs the item-tap rules; while the panel is
// open it holds one disabling gating entry and the current view has its
// touch areas off.
//
// Every close-up load is tagged; one that arrives after the panel closed or
// after another item was opened is released instead of shown, so the panel
// shows the item its tap reports. A load that fails leaves the panel open
// and empty (the loader logs it); Close still removes the gating entry.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/views/InterfaceViews.h"

namespace engine {
struct Template;
class Text;
}

namespace game {

class EventDetector;

class ItemView : public engine::Component {
 public:
  // Raised with the shown item's id when the item is tapped.
  std::function<void(const std::string&)> onTapItem;
  engine::Ref<engine::GameObject> Container;
  engine::Ref<EventDetector> ItemEventDetector;
  // Optional: shows the name of the item in the close-up (from the item data).
  engine::Ref<engine::Text> NameText;
  // The shown item's close-up instance; empty until its template arrives.
  engine::Ref<engine::GameObject> instantiateObj;
  // The item shown or being loaded; "" when none.
  std::string lookItemId;
  std::int32_t disabledViewsKey = -1;
  InterfaceViews disabledViewsWhenOpen = InterfaceViews::Event;

  bool IsEnable() const { return _isEnable; }
  // Also switches the close-up's own touch detector.
  void SetIsEnable(bool enable);

  // Opens the panel on the item, or switches it to the item when it shows
  // another one. Nothing while IsEnable is false.
  void Open(const std::string& itemId);
  // Bound to the close button; nothing while input is blocked or IsEnable is false.
  void Close();
  // Bound to a tap on the shown item: raises onTapItem once its close-up is
  // shown, unless input is blocked or IsEnable is false.
  void TapItem();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowItem(const std::string& itemId);
  void DestroyItem();
  void PlaceItem(const engine::Template& closeUp);
  void HoldDisablingEntry();
  void DropDisablingEntry();
  // disabledViewsWhenOpen without Item: the close-up never disables itself.
  InterfaceViews DisabledWhileOpen() const;

  bool _isEnable = true;
  // Tags the close-up load in flight; bumped whenever the shown item changes.
  std::uint64_t loadTag_ = 0;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterItemViewTypes();

}  // namespace game
