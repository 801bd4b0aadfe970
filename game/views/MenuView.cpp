// Placeholder until its implementation lands.
#include "game/views/MenuView.h"

namespace game {
void MenuView::ClickMenu() {}
void MenuView::ClickHint() {}
void RegisterMenuViewTypes() {}
}  // namespace game
