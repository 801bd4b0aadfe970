#pragma once
// The inventory bar: the owned items four to a page, a tap selects one, a
// second tap on the selected item opens its close-up.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/ItemCsv.h"

namespace engine {
class Button;
}

namespace game {

class ItemFrame;

class ItemsView : public engine::Component {
 public:
  static constexpr std::int32_t MAX_VIEW_ITEM = 4;

  engine::Color selectedColor{1, 0.9215686f, 0.0156863f, 1};
  engine::Color defaultColor{0, 0, 0, 1};
  std::vector<engine::Ref<engine::Button>> buttons;
  std::vector<engine::Ref<ItemFrame>> itemFrames;
  engine::Ref<engine::Button> NextArrowButton;
  std::int32_t CurrentItemPage = 0;
  std::int32_t SelectedItemIndex = -1;
  // Raised with the item's index when the selected item is tapped again.
  std::function<void(std::int32_t)> OnOpenItem;
  std::vector<std::shared_ptr<Item>> Items;

  bool IsEnable() const { return _isEnable; }
  void SetIsEnable(bool enable);

  void AddItem(const std::shared_ptr<Item>& item, bool selectItem = false);
  void DeleteItem(const std::string& itemId);
  void SetItems(const std::vector<std::shared_ptr<Item>>& items);
  void SelectItem(std::int32_t index);
  void NextPage();
  void PrevPage();
  void UpdateItemPage();

  // None when nothing is selected.
  std::shared_ptr<Item> SelectedItem() const;
  // "" when nothing is selected.
  std::string SelectedItemId() const;

 private:
  bool _isEnable = true;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterItemsViewTypes();

}  // namespace game
