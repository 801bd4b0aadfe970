// Placeholder until its implementation lands.
#include "game/ui/ItemView.h"

namespace game {
void ItemView::SetIsEnable(bool e) { _isEnable = e; }
void ItemView::Open(const std::string&) {}
void ItemView::Close() {}
void ItemView::TapItem() {}
void RegisterItemViewTypes() {}
}  // namespace game
