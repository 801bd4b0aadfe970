// Placeholder until its implementation lands.
#include "game/views/OperationView.h"

namespace game {
void OperationView::SetIsEnable(bool e) { _isEnable = e; }
void OperationView::SetButtonsActivity(ControlButton) {}
void OperationView::ClickLeftButton() {}
void OperationView::ClickRightButton() {}
void OperationView::ClickBackButton() {}
void RegisterOperationViewTypes() {}
}  // namespace game
