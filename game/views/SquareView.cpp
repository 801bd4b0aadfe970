// Placeholder until its implementation lands.
#include "game/views/SquareView.h"

namespace game {
void SquareView::Back() {}
void SquareView::Forward() {}
void SquareView::OpenAnimation(Callback) {}
void SquareView::CloseAnimation(Callback) {}
void SquareView::OnOpenTransitionStart() {}
void SquareView::OnOpenTransitionFinish() {}
void SquareView::OnCloseTransitionStart() {}
void RegisterSquareViewTypes() {}
}  // namespace game
