#pragma once
// The scene's inventory: gains and uses up items (saving the item table at
// once), answers what is owned and selected, and wires the bar and the
// close-up to each other and to the event rules.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/ItemCsv.h"

namespace game {

class ItemView;
class ItemsView;

class ItemController : public engine::Component {
 public:
  // The scene's controller; nullptr when none is live.
  static ItemController* Instance();

  engine::Ref<game::ItemsView> ItemsView;
  engine::Ref<game::ItemView> ItemView;

  void GetItem(const std::shared_ptr<Item>& item, bool openItem);
  void DeleteItem(const std::string& itemId);
  void DeleteItem(const Item& item);
  bool IsSelected(const std::string& itemId) const;
  bool IsPossessionItem(const std::string& itemId) const;
  bool IsPossessionItems(const std::vector<std::string>& itemIds) const;
  void OpenItem(std::int32_t itemIndex);
  std::shared_ptr<Item> SelectedItem() const;
  std::string SelectedItemId() const;

 protected:
  void Awake() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterItemControllerTypes();

}  // namespace game
