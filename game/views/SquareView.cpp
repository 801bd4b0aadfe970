/*
 * Implements a close-up that is closed through the scene's ViewController and animated by two
 * named animator states. The back panel's colour follows the transition hooks: clear when opening
 * starts, the configured colour once it has finished, and clear again as closing starts.
 */
#include "game/views/SquareView.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "game/views/ViewController.h"

namespace game {
namespace {

constexpr engine::Color kClear{0, 0, 0, 0};

}  // namespace

void SquareView::Back() {
  ViewController* controller = ViewController::Instance();
  if (!controller) {
    // Without a controller nothing else happens: BaseView::Back() is skipped too, so the view's
    // state is left as it was.
    engine::log::Error("close-up " + ViewName + ": no ViewController to close it; it stays open");
    return;
  }
  controller->CloseSquareView(*this);
  BaseView::Back();
}

// Runs when the close-up is opened and again when another close-up over it has closed, so its own
// choice of buttons is put back each time.
void SquareView::Forward() {
  BaseView::Forward();
  ShowControlButtons(ControlButtons, ButtonsTarget::GameController);
}

void SquareView::OpenAnimation(Callback onFinish) {
  PlayAnimation("SquareViewOpenAnimation", onOpenAnimationFinish, std::move(onFinish));
}

void SquareView::CloseAnimation(Callback onFinish) {
  PlayAnimation("SquareViewCloseAnimation", onCloseAnimationFinish, std::move(onFinish));
}

void SquareView::SetBackPanelColor(engine::Color color) {
  if (BackPanel) BackPanel->color = color;
}

void SquareView::OnOpenTransitionStart() { SetBackPanelColor(kClear); }

void SquareView::OnOpenTransitionFinish() { SetBackPanelColor(BackPanelColor); }

void SquareView::OnCloseTransitionStart() { SetBackPanelColor(kClear); }

void RegisterSquareViewTypes() {
  engine::RegisterComponent<SquareView>("SquareView", [](auto& t) {
    t.template Base<BaseView>();
    t.Field("BackPanel", &SquareView::BackPanel);
    t.Field("BackPanelColor", &SquareView::BackPanelColor);
  });
}

}  // namespace game
