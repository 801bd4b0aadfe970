// Placeholder until its implementation lands.
#include "game/views/BaseView.h"

namespace game {
bool BaseView::IsEnabledEventInterfaces() const { return false; }
void BaseView::SetIsEnabledEventInterfaces(bool) {}
float BaseView::ImageWidth() const { return 0; }
engine::TransitionEffect* BaseView::TransitionEffect() { return nullptr; }
void BaseView::Forward() {}
void BaseView::Backward() {}
void BaseView::OpenAnimation(Callback) {}
void BaseView::CloseAnimation(Callback) {}
void BaseView::OpenTransitionEffect(Callback) {}
void BaseView::CloseTransitionEffect(Callback) {}
void BaseView::OnOpenAnimationFinish() {}
void BaseView::OnCloseAnimationFinish() {}
engine::Animator* BaseView::Animator() { return nullptr; }
void RegisterBaseViewTypes() {}
}  // namespace game
