/*
 * Shows the owned items page by page in a fixed row of slots and keeps track of the selected one.
 * The selection is an index into the whole list, while buttons and frames are numbered by slot, so
 * the current page converts between the two. Changes to the list, page or selection update that
 * state first and then repaint from it. A first tap on a slot selects its item, and a second
 * raises OnOpenItem and clears the selection.
 */
#include "game/ui/ItemsView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/scenes/PlayerInput.h"
#include "game/services/ResourcesLoader.h"
#include "game/ui/ItemFrame.h"

namespace game {
void ItemsView::Awake() {
  // Only logs a short list; the drawing loops limit themselves to the entries that exist.
  const auto checkCount = [this](const char* field, size_t count) {
    if (count < static_cast<size_t>(MAX_VIEW_ITEM))
      engine::log::Error("ItemsView " + gameObject().Path() + ": " + field + " has " + std::to_string(count) +
                         " entries, the bar has " + std::to_string(MAX_VIEW_ITEM) + " slots; the missing ones show nothing");
  };
  checkCount("buttons", buttons.size());
  checkCount("itemFrames", itemFrames.size());
  if (!NextArrowButton) engine::log::Error("ItemsView " + gameObject().Path() + ": no NextArrowButton in scene data");
}

void ItemsView::SetIsEnable(bool enable) {
  _isEnable = enable;
  for (const auto& button : buttons)
    if (button) button->interactable = enable;
  // The arrow follows the number of items alone, not the enable flag.
  if (NextArrowButton) NextArrowButton->interactable = Items.size() > static_cast<size_t>(MAX_VIEW_ITEM);
}

void ItemsView::AddItem(const std::shared_ptr<Item>& item, bool selectItem) {
  if (!item) {
    engine::log::Error("ItemsView " + gameObject().Path() + ": AddItem without an item");
    return;
  }
  Items.push_back(item);
  if (selectItem) {
    SelectedItemIndex = static_cast<std::int32_t>(Items.size()) - 1;
    // Turns to the page holding the new item. With 5 slots, the twelfth item has index 11 and lies
    // on page 2, counting from 0. Without selectItem the page stays, so the item may be out of
    // sight.
    CurrentItemPage = SelectedItemIndex / MAX_VIEW_ITEM;
  }
  Redraw();
}

void ItemsView::DeleteItem(const std::string& itemId) {
  // Erasing shifts the later indices, so the old selection could point at another item; it is
  // cleared even when the id isn't found.
  SelectedItemIndex = -1;
  auto found = std::find_if(Items.begin(), Items.end(), [&itemId](const auto& item) { return item->Id() == itemId; });
  if (found != Items.end()) Items.erase(found);
  // The last page may have vanished. With 5 slots and 6 items on page 1, removing one leaves 5
  // items and page 0.
  CurrentItemPage = std::min(CurrentItemPage, LastPage());
  Redraw();
}

void ItemsView::SetItems(const std::vector<std::shared_ptr<Item>>& items) {
  SelectedItemIndex = -1;
  // Copies the list but shares the records, so later additions to the caller's list don't appear
  // here.
  Items = items;
  Redraw();
}

void ItemsView::SelectItem(std::int32_t index) {
  if (!PlayerInputEnabled()) return;
  if (index < 0 || index >= MAX_VIEW_ITEM) {
    engine::log::Error("ItemsView " + gameObject().Path() + ": SelectItem(" + std::to_string(index) +
                       ") names no slot; slots are 0 to " + std::to_string(MAX_VIEW_ITEM - 1));
    return;
  }
  // The index is a slot on the current page: with 5 slots, slot 2 on page 1 is item 7. A slot past
  // the end of the list is ignored and the selection stays.
  const std::int32_t n = index + CurrentItemPage * MAX_VIEW_ITEM;
  if (n >= static_cast<std::int32_t>(Items.size())) return;
  if (n == SelectedItemIndex) {
    // Must run before the selection is cleared, because ItemController::OpenItem reads the
    // selected item and ignores the index; in the other order nothing would open.
    if (OnOpenItem) OnOpenItem(n);
    SelectedItemIndex = -1;
  } else {
    SelectedItemIndex = n;
  }
  UpdateSelectedFrames();
}

void ItemsView::NextPage() {
  if (!PlayerInputEnabled()) return;
  // Wraps from the last page to the first, whereas PrevPage stops at page 0.
  CurrentItemPage = CurrentItemPage + 1 > LastPage() ? 0 : CurrentItemPage + 1;
  engine::log::Info(std::to_string(CurrentItemPage));
  Redraw();
}

void ItemsView::PrevPage() {
  if (!PlayerInputEnabled()) return;
  CurrentItemPage = std::max(CurrentItemPage - 1, 0);
  Redraw();
}

void ItemsView::UpdateItemPage() {
  if (NextArrowButton) NextArrowButton->interactable = Items.size() > static_cast<size_t>(MAX_VIEW_ITEM);
  const size_t slots = std::min(itemFrames.size(), static_cast<size_t>(MAX_VIEW_ITEM));
  for (size_t i = 0; i < slots; ++i) {
    ItemFrame* frame = itemFrames[i].get();
    if (!frame) continue;
    const size_t n = static_cast<size_t>(MAX_VIEW_ITEM) * CurrentItemPage + i;
    // An empty slot only hides its image; the old sprite stays until an item fills the slot again.
    frame->SetItemImageEnabled(n < Items.size());
    if (n < Items.size()) frame->SetItemSprite(IconOf(Items[n]->Id()));
  }
}

void ItemsView::UpdateSelectedFrames() {
  for (size_t i = 0; i < itemFrames.size(); ++i) {
    if (!itemFrames[i]) continue;
    // An index of -1 matches no slot, since the left side is never negative; a selection on a
    // later page leaves the visible slots in the default colour.
    const bool selected = static_cast<std::int32_t>(i) + CurrentItemPage * MAX_VIEW_ITEM == SelectedItemIndex;
    itemFrames[i]->SetFrameColor(selected ? selectedColor : defaultColor);
  }
}

void ItemsView::Redraw() {
  UpdateItemPage();
  UpdateSelectedFrames();
}

// Subtracting one keeps a full page from counting as an extra one: with 5 slots, 5 items give 0
// and 6 give 1. An empty list gives -1 / 5, which truncates to 0.
std::int32_t ItemsView::LastPage() const { return (static_cast<std::int32_t>(Items.size()) - 1) / MAX_VIEW_ITEM; }

engine::SpriteRef ItemsView::IconOf(const std::string& itemId) {
  engine::SpriteRef icon = ResourcesLoader::LoadItemIcon(itemId);
  // The insert succeeds only the first time for an id, so repeated redraws don't repeat the
  // warning.
  if (icon.empty() && loggedMissingIcons_.insert(itemId).second)
    engine::log::Warning("ItemsView " + gameObject().Path() + ": item \"" + itemId + "\" has no icon (" +
                         ResourcesLoader::SPRITE_ITEM_PATH + "/" + itemId + "_icon); its slot shows a plain rectangle");
  return icon;
}

std::shared_ptr<Item> ItemsView::SelectedItem() const {
  // Covers both no selection (-1) and an index past the end, so callers get nullptr in either
  // case.
  if (SelectedItemIndex < 0 || SelectedItemIndex >= static_cast<std::int32_t>(Items.size())) return nullptr;
  return Items[SelectedItemIndex];
}

std::string ItemsView::SelectedItemId() const {
  auto item = SelectedItem();
  return item ? item->Id() : std::string();
}

void RegisterItemsViewTypes() {
  engine::RegisterComponent<ItemsView>("ItemsView", [](auto& t) {
    t.Field("selectedColor", &ItemsView::selectedColor);
    t.Field("defaultColor", &ItemsView::defaultColor);
    t.Field("buttons", &ItemsView::buttons);
    t.Field("itemFrames", &ItemsView::itemFrames);
    t.Field("NextArrowButton", &ItemsView::NextArrowButton);
    t.Method("SelectItem", &ItemsView::SelectItem);
    t.Method("NextPage", &ItemsView::NextPage);
    t.Method("PrevPage", &ItemsView::PrevPage);
  });
}

}  // namespace game
