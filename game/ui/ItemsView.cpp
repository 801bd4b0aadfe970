// Placeholder until its implementation lands.
#include "game/ui/ItemsView.h"

namespace game {
void ItemsView::SetIsEnable(bool e) { _isEnable = e; }
void ItemsView::AddItem(const std::shared_ptr<Item>&, bool) {}
void ItemsView::DeleteItem(const std::string&) {}
void ItemsView::SetItems(const std::vector<std::shared_ptr<Item>>&) {}
void ItemsView::SelectItem(std::int32_t) {}
void ItemsView::NextPage() {}
void ItemsView::PrevPage() {}
void ItemsView::UpdateItemPage() {}
std::shared_ptr<Item> ItemsView::SelectedItem() const { return nullptr; }
std::string ItemsView::SelectedItemId() const { return {}; }
void RegisterItemsViewTypes() {}
}  // namespace game
