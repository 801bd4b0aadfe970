#include "game/views/ViewTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/ActiveUtility.h"
#include "game/views/BaseView.h"
#include "game/views/EffectView.h"
#include "game/views/ViewController.h"
#include "game/views/ViewInputBlocker.h"

namespace game {

TransitionFinish::TransitionFinish(Callback onFinish, Callback cleanup)
    : onFinish_(std::move(onFinish)), cleanup_(std::move(cleanup)) {}

void TransitionFinish::Run() {
  if (done_) return;
  done_ = true;
  if (onFinish_) onFinish_();
  if (cleanup_) cleanup_();
}

void TransitionFinish::Abandon() {
  if (done_) return;
  done_ = true;
  if (cleanup_) cleanup_();
}

TransitionFinishPtr ViewTransition::OpenTransition(BaseView& nextView, BaseView*, ViewTransitionType type,
                                                   Callback onFinish) {
  BlockViewInput("OpenTransition");
  auto finish = std::make_shared<TransitionFinish>(std::move(onFinish), [] { UnblockViewInput("OpenTransition"); });
  auto complete = [finish] { finish->Run(); };
  switch (type) {
    case ViewTransitionType::Effect:
      if (nextView.ViewType == ViewType::Square) {
        nextView.gameObject().SetActive(true);
        nextView.OpenTransitionEffect(complete);
      } else {
        OpenBehindEffectLayer(nextView, finish);
      }
      break;
    case ViewTransitionType::Animation:
      nextView.gameObject().rect.sizeDelta = {0, 0};
      nextView.gameObject().SetActive(true);
      nextView.OpenAnimation(complete);
      break;
    case ViewTransitionType::None:
    case ViewTransitionType::Fade:
    case ViewTransitionType::Alpha:
    case ViewTransitionType::Default:
      nextView.gameObject().SetActive(true);
      complete();
      break;
  }
  return finish;
}

// The scene's effect layer covers the screen, the view is shown under it,
// the layer uncovers it. A view destroyed meanwhile is skipped, but the
// layer still uncovers the screen.
void ViewTransition::OpenBehindEffectLayer(BaseView& nextView, const TransitionFinishPtr& finish) {
  ViewController* controller = ViewController::Instance();
  engine::Ref<EffectView> layer = controller ? controller->EffectView : engine::Ref<EffectView>();
  if (!layer) {
    engine::log::Warning("view " + nextView.ViewName + ": no EffectView on the ViewController; opening without the fade");
    nextView.gameObject().SetActive(true);
    finish->Run();
    return;
  }
  engine::Ref<BaseView> view = &nextView;
  layer->FadeOut(FadeDuration, [layer, view, finish] {
    if (!layer) {
      if (view) view->gameObject().SetActive(true);
      finish->Run();
      return;
    }
    if (view) view->gameObject().SetActive(true);
    layer->FadeIn(FadeDuration, [view, finish] {
      if (view) finish->Run();
    });
  });
}

void ViewTransition::CloseTransition(BaseView& targetView, ViewTransitionType type, Callback onFinish) {
  switch (type) {
    case ViewTransitionType::Effect:
      targetView.CloseTransitionEffect(std::move(onFinish));
      return;
    case ViewTransitionType::Animation:
      targetView.CloseAnimation(std::move(onFinish));
      return;
    case ViewTransitionType::Fade:
      if (ActiveUtility* utility = ActiveUtility::Instance(); utility && targetView.ViewType == ViewType::Square) {
        utility->CanvasGroupFadeOut(&targetView.gameObject(), SquareFadeDuration, std::move(onFinish));
        return;
      }
      break;
    case ViewTransitionType::None:
    case ViewTransitionType::Alpha:
    case ViewTransitionType::Default:
      break;
  }
  if (onFinish) onFinish();
}

}  // namespace game
