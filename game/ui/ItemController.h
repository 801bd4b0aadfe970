#pragma once
// The scene's inventory: gains and uses up items (saved at once through
// Progress), answers what is owned and selected (the event rules ask it as
// their Inventory), and wires the bar and the close-up to each other and to
// the event rules.
//
// Owned items are the records of the saved item table, shown by the bar in
// table order; an item that is gained twice is held twice. A saved item that
// is not in the item master is logged and still shown.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/ItemCsv.h"
#include "game/events/Inventory.h"

namespace game {

class ItemView;
class ItemsView;

class ItemController : public engine::Component, public Inventory {
 public:
  // The scene's controller; nullptr when none is live.
  static ItemController* Instance();

  engine::Ref<game::ItemsView> ItemsView;
  engine::Ref<game::ItemView> ItemView;

  // Adds the item to the table (saved at once) and to the bar; with
  // `openItem` the bar selects it and its close-up opens.
  void GetItem(const std::shared_ptr<Item>& item, bool openItem) override;
  // Removes one item with this id from the table (the last, saved at once)
  // and from the bar (the first), and clears the selection.
  void DeleteItem(const std::string& itemId) override;
  void DeleteItem(const Item& item);
  bool IsSelected(const std::string& itemId) const;
  bool IsPossessionItem(const std::string& itemId) const;
  // The owned items cover the list; an id listed twice needs two items.
  bool IsPossessionItems(const std::vector<std::string>& itemIds) const override;
  // Opens the close-up of the selected item, if any (`itemIndex` is unused).
  void OpenItem(std::int32_t itemIndex);
  std::shared_ptr<Item> SelectedItem() const;
  std::string SelectedItemId() const override;

 protected:
  void Awake() override;

 private:
  const std::vector<std::shared_ptr<Item>>& OwnedItems() const;
  void ConnectViews();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterItemControllerTypes();

}  // namespace game
