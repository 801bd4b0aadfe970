#pragma once
// The item close-up: a panel showing the close-up template of one item
// (address = item id) with its own touch areas and touch detector. A tap on
// the item runs the item-tap rules; while the panel is open it holds one
// disabling gating entry and the current view has its touch areas off.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/views/InterfaceViews.h"

namespace game {

class EventDetector;

class ItemView : public engine::Component {
 public:
  // Raised with the shown item's id when the item is tapped.
  std::function<void(const std::string&)> onTapItem;
  engine::Ref<engine::GameObject> Container;
  engine::Ref<EventDetector> ItemEventDetector;
  engine::Ref<engine::GameObject> instantiateObj;
  std::string lookItemId;
  std::int32_t disabledViewsKey = -1;
  InterfaceViews disabledViewsWhenOpen = InterfaceViews::Event;

  bool IsEnable() const { return _isEnable; }
  // Also switches the close-up's own touch detector.
  void SetIsEnable(bool enable);

  void Open(const std::string& itemId);
  void Close();
  void TapItem();

 private:
  bool _isEnable = true;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterItemViewTypes();

}  // namespace game
