/*
 * Joins the item bar, the item close-up and the saved inventory of a scene. On Awake it fills the
 * bar from the saved items and sets the callbacks of both views: a bar callback opens the selected
 * item, and a tap in the close-up goes to EventController with the target and the selected item.
 * Gains and uses go to Progress first and then to the bar. Ownership and selection queries read
 * the bar, so without one nothing counts as owned.
 */
#include "game/ui/ItemController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/data/ItemDataCsv.h"
#include "game/data/Progress.h"
#include "game/events/EventController.h"
#include "game/services/SceneSingleton.h"
#include "game/ui/ItemView.h"
#include "game/ui/ItemsView.h"

namespace game {
namespace {

// Saved items whose id the item master no longer has: logged, still shown.
void LogUnknownItems(const std::vector<std::shared_ptr<Item>>& items) {
  const ItemDataCsv& master = ItemDataCsv::GetCsv();
  for (const auto& item : items)
    if (!master.GetById(item->Id()))
      engine::log::Warning("ItemController: the saved item \"" + item->Id() +
                           "\" is not in the item data (ItemData); it is shown without its data");
}

}  // namespace

ItemController* ItemController::Instance() { return SceneSingleton<ItemController>::Get(); }

void ItemController::Awake() {
  // An instance whose claim is refused stops here, so it neither fills the bar nor replaces
  // callbacks.
  if (!SceneSingleton<ItemController>::Claim(*this)) return;
  ConnectViews();
  LogUnknownItems(ItemCsv::GetCsv().All());
}

void ItemController::ConnectViews() {
  const std::string path = gameObject().Path();
  if (!ItemsView) engine::log::Error("ItemController " + path + ": no ItemsView in scene data");
  if (!ItemView) engine::log::Error("ItemController " + path + ": no ItemView in scene data");
  const auto& saved = ItemCsv::GetCsv().All();
  // The callbacks are stored in the views and may be called after this controller is gone, so they
  // hold a Ref and test it.
  const engine::Ref<ItemController> self(this);
  if (ItemsView) {
    ItemsView->SetItems(saved);
    ItemsView->OnOpenItem = [self](std::int32_t index) {
      if (self) self->OpenItem(index);
    };
  }
  if (ItemView) {
    // The item shown in the close-up is the target; the one selected in the bar is used on it.
    ItemView->onTapItem = [self](const std::string& targetItemId) {
      EventController* events = EventController::Instance();
      if (!events) {
        engine::log::Warning("ItemController: no EventController in the scene for the tap on item \"" + targetItemId + "\"");
        return;
      }
      // An empty id is passed when the controller is gone or there is no bar to select in.
      events->TapItem(targetItemId, self ? self->SelectedItemId() : std::string());
    };
  }
}

void ItemController::GetItem(const std::shared_ptr<Item>& item, bool openItem) {
  if (!item) {
    engine::log::Error("ItemController: GetItem without an item");
    return;
  }
  // Progress is told even when the scene has no bar or close-up, so the gain does not depend on
  // the views.
  Progress::Instance().ItemGained(item);
  if (ItemsView) ItemsView->AddItem(item, openItem);
  if (openItem && ItemView) ItemView->Open(item->Id());
}

void ItemController::DeleteItem(const std::string& itemId) {
  Progress::Instance().ItemUsed(itemId);
  if (ItemsView) ItemsView->DeleteItem(itemId);
}

void ItemController::DeleteItem(const Item& item) { DeleteItem(item.Id()); }

bool ItemController::IsSelected(const std::string& itemId) const { return SelectedItemId() == itemId; }

bool ItemController::IsPossessionItem(const std::string& itemId) const {
  const auto& owned = OwnedItems();
  return std::any_of(owned.begin(), owned.end(), [&itemId](const auto& item) { return item->Id() == itemId; });
}

// Counts duplicates: each requested id uses up one owned item. With key, key and rope owned,
// asking for key, key succeeds, while key, key, key fails at the third. An empty request succeeds.
// The list is a copy, so erasing from it leaves the bar's items alone.
bool ItemController::IsPossessionItems(const std::vector<std::string>& itemIds) const {
  std::vector<std::shared_ptr<Item>> unmatched = OwnedItems();
  for (const std::string& id : itemIds) {
    auto found = std::find_if(unmatched.begin(), unmatched.end(), [&id](const auto& item) { return item->Id() == id; });
    if (found == unmatched.end()) return false;
    unmatched.erase(found);
  }
  return true;
}

// The index is ignored; the bar's current selection decides what opens, and with nothing selected
// nothing does.
void ItemController::OpenItem(std::int32_t) {
  if (auto selected = SelectedItem(); selected && ItemView) ItemView->Open(selected->Id());
}

std::shared_ptr<Item> ItemController::SelectedItem() const { return ItemsView ? ItemsView->SelectedItem() : nullptr; }

std::string ItemController::SelectedItemId() const { return ItemsView ? ItemsView->SelectedItemId() : std::string(); }

const std::vector<std::shared_ptr<Item>>& ItemController::OwnedItems() const {
  // Static, so that the reference returned without a bar stays valid after the call.
  static const std::vector<std::shared_ptr<Item>> none;
  return ItemsView ? ItemsView->Items : none;
}

void RegisterItemControllerTypes() {
  // Lets code that knows just Inventory reach the controller; the lookup asks Instance() when
  // called and does not keep a pointer from registration.
  Inventory::SetLookup([]() -> Inventory* { return ItemController::Instance(); });
  engine::RegisterComponent<ItemController>("ItemController", [](auto& t) {
    t.Field("ItemsView", &ItemController::ItemsView);
    t.Field("ItemView", &ItemController::ItemView);
  });
}

}  // namespace game
