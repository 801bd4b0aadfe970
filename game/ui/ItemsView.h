#pragma once
// The inventory bar: the owned items four to a page, a tap selects one, a
// second tap on the selected item opens its close-up.
//
// Slot s of page p shows Items[p * MAX_VIEW_ITEM + s]. Scene data binds each
// slot button's onClick to SelectItem with the slot number (0 to 3) and the
// page arrows to NextPage and PrevPage. Taps while player input is blocked
// are ignored. A bar with fewer slot buttons or frames than MAX_VIEW_ITEM is
// logged when it wakes; the missing slots show nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SpriteRef.h"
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
  // Makes the slot buttons interactable or not; the next arrow stays
  // interactable whenever there is more than one page.
  void SetIsEnable(bool enable);

  // Appends the item; with `selectItem` it is selected and its page shown.
  void AddItem(const std::shared_ptr<Item>& item, bool selectItem = false);
  // Clears the selection and removes the first item with this id; the page
  // moves back when it is left empty.
  void DeleteItem(const std::string& itemId);
  // Shows these items (the bar keeps its own list); clears the selection.
  void SetItems(const std::vector<std::shared_ptr<Item>>& items);
  // A tap on slot `index`: selects its item, or opens the selected one.
  void SelectItem(std::int32_t index);
  // The next page, wrapping to the first after the last.
  void NextPage();
  // The previous page, stopping at the first.
  void PrevPage();
  // Redraws the slots of the current page.
  void UpdateItemPage();

  // None when nothing is selected.
  std::shared_ptr<Item> SelectedItem() const;
  // "" when nothing is selected.
  std::string SelectedItemId() const;

 protected:
  void Awake() override;

 private:
  void UpdateSelectedFrames();
  void Redraw();
  // The last page that holds items (0 for an empty bar).
  std::int32_t LastPage() const;
  // The icon of an item; an item without one is logged once.
  engine::SpriteRef IconOf(const std::string& itemId);

  bool _isEnable = true;
  std::set<std::string> loggedMissingIcons_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterItemsViewTypes();

}  // namespace game
