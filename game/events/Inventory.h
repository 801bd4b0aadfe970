#pragma once
// What the event rules need of the scene's inventory: the selected item,
// what is held, gaining and using up an item. The inventory component of the
// scene implements it and tells Instance() where to find the live one.

#include <memory>
#include <string>
#include <vector>

#include "game/data/ItemCsv.h"

namespace game {

class Inventory {
 public:
  // The scene's inventory; nullptr when none is live.
  static Inventory* Instance();
  // How Instance() finds the live inventory; set once at type registration.
  static void SetLookup(Inventory* (*lookup)());

  // The id of the selected item; empty when none is selected.
  virtual std::string SelectedItemId() const = 0;
  // The held items cover the list; an id listed twice needs two items.
  virtual bool IsPossessionItems(const std::vector<std::string>& itemIds) const = 0;
  // Gains the item (saved at once); with `openItem` its close-up opens.
  virtual void GetItem(const std::shared_ptr<Item>& item, bool openItem) = 0;
  // Uses up one item with this id (saved at once).
  virtual void DeleteItem(const std::string& itemId) = 0;

 protected:
  ~Inventory() = default;
};

}  // namespace game
