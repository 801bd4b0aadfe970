// Placeholder until its implementation lands.
#include "game/ui/ItemController.h"

namespace game {
ItemController* ItemController::Instance() { return nullptr; }
void ItemController::GetItem(const std::shared_ptr<Item>&, bool) {}
void ItemController::DeleteItem(const std::string&) {}
void ItemController::DeleteItem(const Item& item) { DeleteItem(item.Id()); }
bool ItemController::IsSelected(const std::string&) const { return false; }
bool ItemController::IsPossessionItem(const std::string&) const { return false; }
bool ItemController::IsPossessionItems(const std::vector<std::string>&) const { return false; }
void ItemController::OpenItem(std::int32_t) {}
std::shared_ptr<Item> ItemController::SelectedItem() const { return nullptr; }
std::string ItemController::SelectedItemId() const { return {}; }
void ItemController::Awake() {}
void RegisterItemControllerTypes() {}
}  // namespace game
